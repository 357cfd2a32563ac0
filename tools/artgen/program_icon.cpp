/*
 * Paints three sizes once and encodes them as six icon entries, each size at two colour depths.
 */
#include "program_icon.h"

#include <array>

#include "icon_file.h"

namespace artgen {

std::vector<std::uint8_t> EncodeProgramIcon(Painter paint) {
  const Canvas s16 = paint(16, 16), s32 = paint(32, 32), s48 = paint(48, 48);
  return EncodeIco({{&s16, 256}, {&s32, 16}, {&s32, 256}, {&s48, 256}, {&s48, 16}, {&s16, 16}});
}

}  // namespace artgen
