/*
 * Works out what settings.ini should hold as the window changes during a run, and writes the file
 * only when that differs from what was last written. Record calls Kept, which starts from the
 * file's values and takes each group (mode, size, position) from the window once the player has
 * changed it. It compares the result with written_, which starts as the file's own values, so a
 * run where the player changes nothing writes nothing.
 */
#include "app/settings_recorder.h"

#include <utility>

#include "app/settings_file.h"

namespace zerathon {

SettingsRecorder::SettingsRecorder(std::optional<std::filesystem::path> file, const WindowSettings& in_file,
                                   const WindowSettings& at_start)
    : file_(std::move(file)), in_file_(in_file), at_start_(at_start), written_(in_file) {}

WindowSettings SettingsRecorder::Kept(const WindowSettings& now) {
  // The flags never clear. Suppose the file says fullscreen and the command line opened a window:
  // the file keeps fullscreen until the player changes the mode. From then on the mode follows the
  // window, even if the player later returns it to how it started.
  mode_changed_ = mode_changed_ || now.fullscreen != at_start_.fullscreen || now.maximised != at_start_.maximised;
  size_changed_ = size_changed_ || now.width != at_start_.width || now.height != at_start_.height;
  position_changed_ = position_changed_ || now.position != at_start_.position;
  // The scaling mode has no control in the game: the file's stays.
  WindowSettings kept = in_file_;
  if (mode_changed_) {
    kept.fullscreen = now.fullscreen;
    kept.maximised = now.maximised;
  }
  if (size_changed_) {
    kept.width = now.width;
    kept.height = now.height;
  }
  if (position_changed_) kept.position = now.position;
  return kept;
}

std::optional<std::string> SettingsRecorder::Record(const WindowSettings& now) {
  const WindowSettings kept = Kept(now);
  // With no path, nothing is written and nothing is reported.
  if (kept == written_ || !file_) return std::nullopt;
  if (WriteSettingsFile(*file_, kept)) {
    written_ = kept;
    return std::nullopt;
  }
  // A failed write leaves written_ as it was, so later calls try the write again but stay silent.
  if (failure_told_) return std::nullopt;
  failure_told_ = true;
  return file_->string() + " could not be written; the window settings are not kept";
}

}  // namespace zerathon
