#pragma once
// The catalogue of every picture the game shows: name, format, pixel size and the
// bytes built into the executable. It does not decode pictures; the presentation does.
#include <cstdint>
#include <span>
#include <string_view>

namespace zerathon::assets {

enum class PictureFormat { Jpeg, Bmp, Ico };

struct PictureAsset {
  std::string_view name;  // stable name, also written to the save file
  std::string_view file;  // file name under assets/
  PictureFormat format;
  int width;
  int height;
  std::span<const std::uint8_t> bytes;
};

// Every picture, the program icon included, in catalogue order.
std::span<const PictureAsset> AllPictures();

// The picture of that name, or nullptr.
const PictureAsset* FindPicture(std::string_view name);

}  // namespace zerathon::assets
