/*
 * Names the screens' colours as 0x00BBGGRR words and reads each channel back out with a shift and
 * a mask; the top byte is never read.
 */
#pragma once
// Colours as the screens name them: 32-bit values 0x00BBGGRR.
#include <cstdint>

namespace zerathon {

using Color = std::uint32_t;

namespace colors {
inline constexpr Color kBlack = 0x00000000;
inline constexpr Color kWhite = 0x00FFFFFF;
inline constexpr Color kBlue = 0x00FF0000;
inline constexpr Color kDeepBlue = 0x00E01F03;
inline constexpr Color kRed = 0x000000FF;
inline constexpr Color kGreen = 0x00008000;
}  // namespace colors

// Red sits in the low byte, so kRed (0x000000FF) gives RedOf 255, while kBlue gives RedOf 0 and
// BlueOf 255.
constexpr std::uint8_t RedOf(Color c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t GreenOf(Color c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
constexpr std::uint8_t BlueOf(Color c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }

}  // namespace zerathon
