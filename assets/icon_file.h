#pragma once
// Picks one image out of an ICO file, so a decoder that takes the first image takes it.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace zerathon::assets {

// A one-image ICO holding the image of `size` x `size` pixels with the most colours,
// or the whole icon unchanged when it has no such image or is malformed.
std::vector<std::uint8_t> SingleImageIcon(std::span<const std::uint8_t> ico, int size);

}  // namespace zerathon::assets
