/*
 * Gives the desktop icon sizes, the path of each size's PNG under icons/, and a square PNG for
 * each size, encoded from the painted icon image and its coverage.
 */
#include "desktop_icons.h"

#include <array>

#include "image_files.h"
#include "painters.h"

namespace artgen {

std::span<const int> DesktopIconSizes() {
  static constexpr std::array kSizes = {16, 32, 48, 128, 256};
  return kSizes;
}

std::string DesktopIconFile(int size) { return "icons/zerathon_" + std::to_string(size) + ".png"; }

std::vector<std::uint8_t> EncodeDesktopIcon(int size) {
  return EncodePng(PaintIconImage(size, size), PaintIconCoverage(size, size));
}

}  // namespace artgen
