/*
 * Builds the picture catalogue from the picture table, pairing each row with its embedded bytes,
 * and finds pictures by name.
 */
#include "assets/picture_catalog.h"

#include <array>
#include <iterator>

#include "assets/embedded_files.h"
#include "assets/picture_table.h"

namespace zerathon::assets {
namespace {

std::array<PictureAsset, std::size(kPictureTable)> BuildCatalog() {
  std::array<PictureAsset, std::size(kPictureTable)> out{};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const PictureRow& e = kPictureTable[i];
    out[i] = PictureAsset{e.name, e.file, e.format, e.width, e.height, EmbeddedFile(e.file)};
  }
  return out;
}

}  // namespace

std::span<const PictureAsset> AllPictures() {
  // Built on the first call and kept for the program's life, so the spans and pointers handed out
  // stay valid.
  static const auto catalog = BuildCatalog();
  return catalog;
}

const PictureAsset* FindPicture(std::string_view name) {
  for (const PictureAsset& p : AllPictures()) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

}  // namespace zerathon::assets
