#pragma once
// The window settings' values as the settings file and the command line spell them:
// "1280x800", "sharp", "integer". Shared so that both accept exactly the same.
#include <optional>
#include <string>
#include <string_view>

#include "app/window_settings.h"

namespace zerathon {

struct WindowSize {
  int width = 0;
  int height = 0;
};

// A windowed size is at least a quarter of the display each way and at most 16384.
inline constexpr int kMinimumWindowWidth = kDisplayWidth / 4;
inline constexpr int kMinimumWindowHeight = kDisplayHeight / 4;
inline constexpr int kMaximumWindowSide = 16384;

// "WIDTHxHEIGHT" in decimal digits, within the limits above; nothing otherwise.
std::optional<WindowSize> ParseWindowSize(std::string_view text);
std::string WindowSizeText(int width, int height);

std::optional<ScalingMode> ParseScalingMode(std::string_view text);
std::string_view ScalingModeName(ScalingMode mode);

// A whole number in decimal digits with an optional minus sign, within [low, high].
std::optional<int> ParseWholeNumber(std::string_view text, int low, int high);

// The text without the blanks, tabs and carriage returns around it.
std::string_view Trimmed(std::string_view text);

// The text as it may be shown in a one-line message: at most 40 characters, with
// control characters and bytes beyond ASCII shown as '?'.
std::string PrintableExcerpt(std::string_view text);

}  // namespace zerathon
