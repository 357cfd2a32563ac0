/*
 * Turns the game's compiled picture table into plain records for the art tests and builds paths to
 * files under the repository's assets folder.
 */
#include "catalogue_reader.h"

#include "assets/picture_table.h"

namespace {

// Any format outside the three handled cases gives "?", so an unknown value never comes out empty.
std::string FormatName(zerathon::PictureFormat format) {
  switch (format) {
    case zerathon::PictureFormat::Jpeg:
      return "Jpeg";
    case zerathon::PictureFormat::Bmp:
      return "Bmp";
    case zerathon::PictureFormat::Ico:
      return "Ico";
  }
  return "?";
}

}  // namespace

// ZERATHON_ROOT must be a string known at compile time; `file` is appended after "/assets/".
std::string AssetPath(const std::string& file) { return std::string(ZERATHON_ROOT) + "/assets/" + file; }

std::vector<CataloguedPicture> ReadCatalogue() {
  std::vector<CataloguedPicture> out;
  for (const zerathon::assets::PictureRow& row : zerathon::assets::kPictureTable) {
    out.push_back({std::string(row.name), std::string(row.file), FormatName(row.format), row.width, row.height});
  }
  return out;
}
