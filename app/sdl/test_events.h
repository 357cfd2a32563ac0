#pragma once
// The game's side of the end-to-end tests: when ZERATHON_TEST_EVENTS names a file, one
// line is appended for each handled click, key, typed text and close request, and for
// each presented frame, so that a test waits on the game instead of the clock. Lines
// reach the file only after what they did is on the window. It changes no behaviour,
// and without the variable it does nothing.
//
//   click Form5.Label34   the release clicked this element ("click none": nothing)
//   key F6                a key press, by SDL's key name
//   activate Form3.Picture1   after its key line: the key pressed this element
//   text Kell             typed text (bytes below 32, 127 and \ as \xNN)
//   close                 the window's close request
//   present 800x800 display 0,100 800x600
//                         a frame reached the window: its size, and where the
//                         1024x768 display lies in it
#include <SDL.h>

#include <string>

#include "app/sdl/append_file.h"
#include "app/sdl/window_output.h"
#include "framework/screen_manager.h"

namespace zerathon::sdl {

class TestEvents {
 public:
  // Opens the file named by ZERATHON_TEST_EVENTS, if any.
  TestEvents();
  ~TestEvents();
  TestEvents(const TestEvents&) = delete;
  TestEvents& operator=(const TestEvents&) = delete;

  // Notes what an event did once it has been handled: the line is made when the
  // returned guard goes out of scope.
  class Handling {
   public:
    Handling(TestEvents& events, const SDL_Event& event, ScreenManager& screens)
        : events_(events), event_(event), screens_(screens) {}
    ~Handling() { events_.Handled(event_, screens_); }
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;

   private:
    TestEvents& events_;
    const SDL_Event& event_;
    ScreenManager& screens_;
  };
  Handling Handle(const SDL_Event& event, ScreenManager& screens) { return Handling(*this, event, screens); }

  // A frame reached the window, whose drawing area is `output`, with the display
  // drawn at `fitted` (device pixels): writes it, in the pointer's units, after the
  // lines of the events it shows.
  void Presented(const WindowOutput& output, const Rect& fitted);
  // Writes the lines waiting; called when the game has drawn all it had to.
  void Flush();

 private:
  void Handled(const SDL_Event& event, ScreenManager& screens);

  AppendFile file_;
  std::string pending_;
};

}  // namespace zerathon::sdl
