#pragma once
// Keeps settings.ini in step with the window during a run: a setting the player
// changes (F11, resizing, moving) is written as soon as it changes; what the command
// line chose for this run is never written. It does not watch the window itself.
#include <filesystem>
#include <optional>
#include <string>

#include "app/window_settings.h"

namespace zerathon {

class SettingsRecorder {
 public:
  // `file`: none when there is no folder to keep it in. `in_file`: what the file held
  // (the defaults when it held nothing usable); `at_start`: the window as it opened.
  SettingsRecorder(std::optional<std::filesystem::path> file, const WindowSettings& in_file,
                   const WindowSettings& at_start);

  // What the file should hold: each setting that the player has changed during this
  // run as `now` has it, every other one as the file held it.
  WindowSettings Kept(const WindowSettings& now);

  // Takes the window as it is now; writes the file when what it should hold changed.
  // Returns a line for the player the first time a write fails, none otherwise.
  std::optional<std::string> Record(const WindowSettings& now);

 private:
  std::optional<std::filesystem::path> file_;
  WindowSettings in_file_;
  WindowSettings at_start_;
  WindowSettings written_;
  // Once the player changed a setting, it follows the window for the rest of the run.
  bool mode_changed_ = false;
  bool size_changed_ = false;
  bool position_changed_ = false;
  bool failure_told_ = false;
};

}  // namespace zerathon
