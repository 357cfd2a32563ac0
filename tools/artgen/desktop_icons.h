#pragma once
// The program icon as desktops show it in menus and launchers: PNGs with transparent
// corners at the icon file's sizes and the larger ones desktops ask for. It does not
// write the icon file the game itself carries (program_icon.h does).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace artgen {

// Edge lengths in pixels: 16, 32 and 48 as in the icon file, then 128 and 256.
std::span<const int> DesktopIconSizes();
// The file of one size, under assets/ (e.g. "icons/zerathon_48.png").
std::string DesktopIconFile(int size);
std::vector<std::uint8_t> EncodeDesktopIcon(int size);

}  // namespace artgen
