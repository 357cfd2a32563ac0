// Writes every picture of the game, and the desktop's icons under icons/, into the
// folder given as the only argument.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop_icons.h"
#include "image_files.h"
#include "picture_list.h"
#include "program_icon.h"

namespace {

// Icon jobs hand the painter itself to EncodeProgramIcon. Every other job is painted once at its
// stated size and checked. Any format other than Bmp becomes JPEG.
std::vector<std::uint8_t> Encode(const artgen::PictureJob& def) {
  using artgen::FileFormat;
  if (def.format == FileFormat::Ico) return artgen::EncodeProgramIcon(def.paint);
  const artgen::Canvas canvas = def.paint(def.width, def.height);
  if (canvas.width() != def.width || canvas.height() != def.height)
    throw std::runtime_error("painter made the wrong size for " + std::string(def.file));
  return def.format == FileFormat::Bmp ? artgen::EncodeBmp(canvas) : artgen::EncodeJpeg(canvas);
}

// Existing files are truncated. A failed open also leaves the stream failed, so one check after
// the write covers both cases.
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  // Returns 2 for wrong usage, 1 for any failure during writing, and 0 on success.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    // This succeeds if the folder already exists.
    std::filesystem::create_directories(folder);
    for (const artgen::PictureJob& def : artgen::AllPictureJobs()) WriteFile(folder / def.file, Encode(def));
    for (const int size : artgen::DesktopIconSizes()) {
      const std::filesystem::path path = folder / artgen::DesktopIconFile(size);
      // Desktop icon names include subfolders, so each parent folder is created before the file is
      // written.
      std::filesystem::create_directories(path.parent_path());
      WriteFile(path, artgen::EncodeDesktopIcon(size));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
