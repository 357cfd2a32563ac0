/*
 * Builds the table of window settings once and hands it out whole or row by row. Each row's read
 * function parses one value into WindowSettings and leaves the settings untouched when it refuses.
 * Its write function spells the value back, clamped so that read takes it again. Its copy function
 * moves that one setting between two WindowSettings. FindWindowSetting looks rows up by exact key.
 */
#include "app/window_setting_table.h"

#include <algorithm>
#include <optional>

#include "app/window_settings_text.h"

namespace zerathon {
namespace {

// Positions far off any display are refused with the rest of the bad values.
constexpr int kFarthestPosition = 1 << 20;

// Splits at the first comma and trims each side, so "12, -40" gives (12, -40). "12,3,4" is refused
// because "3,4" has characters left over. Each number must lie within plus or minus
// kFarthestPosition.
std::optional<Point> ParsePosition(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = ParseWholeNumber(Trimmed(text.substr(0, comma)), -kFarthestPosition, kFarthestPosition);
  const auto y = ParseWholeNumber(Trimmed(text.substr(comma + 1)), -kFarthestPosition, kFarthestPosition);
  if (!x || !y) return std::nullopt;
  return Point{*x, *y};
}

// Only the three exact words are taken. Both flags are set from the one word, so "windowed" clears
// a maximised state left by an earlier line.
bool ReadMode(std::string_view value, WindowSettings& settings) {
  if (value != "fullscreen" && value != "maximised" && value != "windowed") return false;
  settings.fullscreen = value == "fullscreen";
  settings.maximised = value == "maximised";
  return true;
}

// Full screen wins over maximised: leaving it gives a plain window.
std::string WriteMode(const WindowSettings& settings) {
  return settings.fullscreen ? "fullscreen" : settings.maximised ? "maximised" : "windowed";
}

// ParseWindowSize already checks the range, so a refused size leaves both sides as they were.
bool ReadSize(std::string_view value, WindowSettings& settings) {
  const std::optional<WindowSize> size = ParseWindowSize(value);
  if (!size) return false;
  settings.width = size->width;
  settings.height = size->height;
  return true;
}

// "centred" clears any kept position. A value that does not parse leaves the earlier position in
// place.
bool ReadPosition(std::string_view value, WindowSettings& settings) {
  if (value == "centred") {
    settings.position.reset();
    return true;
  }
  const std::optional<Point> position = ParsePosition(value);
  if (!position) return false;
  settings.position = position;
  return true;
}

bool ReadScaling(std::string_view value, WindowSettings& settings) {
  const std::optional<ScalingMode> mode = ParseScalingMode(value);
  if (!mode) return false;
  settings.scaling = *mode;
  return true;
}

// A window the window system made smaller or larger than the game allows is written
// at the nearest size it allows, so that the next start can read it.
std::string WriteSize(const WindowSettings& settings) {
  // No size until the player chose one: the first window keeps fitting the screen.
  if (settings.width == 0 && settings.height == 0) return "";
  // A side below the smallest is written as the smallest, and one above the largest as the
  // largest. A size with only one side zero is still written, with that side raised to the
  // smallest.
  return WindowSizeText(std::clamp(settings.width, kMinimumWindowWidth, kMaximumWindowSide),
                        std::clamp(settings.height, kMinimumWindowHeight, kMaximumWindowSide));
}

std::string WritePosition(const WindowSettings& settings) {
  if (!settings.position) return "centred";
  // Clamping to the same bound that ParsePosition takes keeps any written position readable at the
  // next start.
  const auto near = [](int at) { return std::to_string(std::clamp(at, -kFarthestPosition, kFarthestPosition)); };
  return near(settings.position->x) + "," + near(settings.position->y);
}

// The table is a function-local static, built on the first call. The span and the row pointers
// handed out therefore stay valid for the rest of the program. The order of rows is the order of
// lines in the file.
const std::vector<WindowSettingRow>& Rows() {
  static const std::vector<WindowSettingRow> rows = {
      {"mode", "fullscreen, maximised or windowed", ReadMode, WriteMode,
       // Full screen lies over the maximised window beneath it, which it keeps.
       [](const WindowSettings& from, WindowSettings& to) {
         // When ParseSettings resets a bad mode line with default values, fullscreen is false, so
         // maximised is reset to false as well.
         to.fullscreen = from.fullscreen;
         if (!from.fullscreen) to.maximised = from.maximised;
       },
       {{"--fullscreen", "", "fullscreen", "start full screen", "", ""},
        {"--windowed", "", "windowed", "start in a window", "", ""}}},
      {"size", "WIDTHxHEIGHT, at least " + WindowSizeText(kMinimumWindowWidth, kMinimumWindowHeight), ReadSize,
       WriteSize,
       [](const WindowSettings& from, WindowSettings& to) {
         to.width = from.width;
         to.height = from.height;
       },
       {{"--window-size", "WxH", "",
         "start in a window of W by H pixels (at least " +
             WindowSizeText(kMinimumWindowWidth, kMinimumWindowHeight) + ")",
         "mode", "windowed"}}},
      {"position", "X,Y or centred", ReadPosition, WritePosition,
       [](const WindowSettings& from, WindowSettings& to) { to.position = from.position; },
       {}},
      {"scaling", "sharp or integer", ReadScaling,
       [](const WindowSettings& s) { return std::string(ScalingModeName(s.scaling)); },
       [](const WindowSettings& from, WindowSettings& to) { to.scaling = from.scaling; },
       {{"--scaling", "sharp|integer", "",
         "sharp: the screens drawn at the window's size;\n"
         "integer: the game's own pixels, the largest whole multiple",
         "", ""}}},
  };
  return rows;
}

}  // namespace

std::span<const WindowSettingRow> WindowSettingRows() { return Rows(); }

// A linear scan with an exact, case-sensitive comparison. For an unknown key it returns null,
// which ParseSettings reports as no such setting.
const WindowSettingRow* FindWindowSetting(std::string_view key) {
  for (const WindowSettingRow& row : Rows()) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

}  // namespace zerathon
