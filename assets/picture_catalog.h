#pragma once
// The catalogue of every picture the game shows: name, format, pixel size and the
// bytes built into the executable. It does not decode pictures; the presentation does.
#include <span>
#include <string_view>

#include "framework/picture.h"

namespace zerathon::assets {

using PictureFormat = zerathon::PictureFormat;
using PictureAsset = zerathon::Picture;

// Every picture, the program icon included, in catalogue order.
std::span<const PictureAsset> AllPictures();

// The picture of that name, or nullptr.
const PictureAsset* FindPicture(std::string_view name);

}  // namespace zerathon::assets
