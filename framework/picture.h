#pragma once
// A picture the screens can show: its name, its encoded bytes and its pixel size. The
// framework only carries pictures; the game's catalogue supplies them by name and the
// presentation decodes them.
#include <cstdint>
#include <span>
#include <string_view>

namespace zerathon {

enum class PictureFormat { Jpeg, Bmp, Ico };

struct Picture {
  std::string_view name;  // stable name, also written to the save file
  std::string_view file;  // the file it was made from, for diagnostics
  PictureFormat format;
  int width;
  int height;
  std::span<const std::uint8_t> bytes;
};

// Finds the picture a layout names; nullptr when there is none.
using PictureLookup = const Picture* (*)(std::string_view name);

}  // namespace zerathon
