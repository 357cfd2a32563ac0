#pragma once
// The window settings as rows of one table: each row names a setting's key in
// settings.ini, reads and writes its value, says what it accepts, and lists the
// command-line options that choose it for one run. The settings file, the command line
// and its usage text all walk this table, so a new setting is one new row. It holds no
// settings itself and touches no file.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/window_settings.h"

namespace zerathon {

// A command-line option that chooses a window setting for one run.
struct WindowSettingOption {
  std::string_view name;         // "--window-size"
  std::string_view value_name;   // "WxH" when the option takes a value; empty when it takes none
  std::string_view fixed_value;  // for an option without a value: the value it chooses, spelt as in the file
  std::string help;              // for the usage text; '\n' between its lines
  // Another setting the option chooses as well, unless the command line chooses that one
  // itself: a window size asks for a window, not full screen.
  std::string_view implied_key;
  std::string_view implied_value;
};

struct WindowSettingRow {
  std::string_view key;  // in settings.ini: "size"
  std::string accepts;   // what its values look like, for messages: "WIDTHxHEIGHT, at least 256x192"
  // Takes a value as the file spells it; false, with `settings` unchanged, when the
  // setting does not take that value.
  bool (*read)(std::string_view value, WindowSettings& settings);
  // The value as the file spells it, brought within what `read` takes; empty when the
  // setting has no value yet and its line is left out.
  std::string (*write)(const WindowSettings& settings);
  // Gives `to` this setting as `from` has it (and with the defaults as `from`, resets it).
  void (*copy)(const WindowSettings& from, WindowSettings& to);
  std::vector<WindowSettingOption> options;
};

// Every window setting, in the order the settings file lists them.
std::span<const WindowSettingRow> WindowSettingRows();
// The row of that key in settings.ini; none for a key no setting has.
const WindowSettingRow* FindWindowSetting(std::string_view key);

}  // namespace zerathon
