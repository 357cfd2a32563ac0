#pragma once
// The program icon file: the emblem badge at three sizes, each in 256 and in 16 colours.
#include <cstdint>
#include <vector>

#include "painters.h"

namespace artgen {

// Icon entries in the order the game's icon stores them: 16/256, 32/16, 32/256,
// 48/256, 48/16, 16/16 (size in pixels / number of colours).
std::vector<std::uint8_t> EncodeProgramIcon(Painter paint);

}  // namespace artgen
