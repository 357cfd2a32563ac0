#pragma once
// SDL's video subsystem for the game's lifetime: checks that a display is named, sets
// the hints the game wants, starts SDL and refuses the drivers that show nothing; at
// the end quits SDL and its image and font libraries. It opens no window.
#include <string>

namespace zerathon::sdl {

class SdlVideo {
 public:
  // Throws std::runtime_error with a message for the player when there is no display
  // or SDL cannot start.
  SdlVideo();
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  // The video driver SDL took ("x11", "wayland", ...).
  const std::string& Driver() const { return driver_; }

 private:
  std::string driver_;
};

}  // namespace zerathon::sdl
