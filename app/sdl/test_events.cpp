/*
 * Builds one text line for each handled event and each presented frame in `pending_`, and appends
 * them to the file as one write in Flush. Presented flushes at once, and the destructor flushes
 * whatever is left. Every entry point returns early when no file is open.
 */
#include "app/sdl/test_events.h"

#include <cstdio>
#include <cstdlib>

#include "app/program_name.h"
#include "framework/letterbox.h"

namespace zerathon::sdl {
namespace {

// Keeps one event on one line whatever was typed.
std::string Escaped(const char* text) {
  std::string out;
  for (const char* p = text; *p != '\0'; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    // Bytes from 0x80 up pass through, so UTF-8 text stays readable. A backslash is escaped too,
    // so one in the output always starts an escape: a tab (9) is written \x09.
    if (c < 0x20 || c == 0x7F || c == '\\') {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += *p;
    }
  }
  return out;
}

std::string FullName(const ElementRef& element) {
  return ScreenName(element.screen) + "." + std::string(element.element);
}

}  // namespace

TestEvents::TestEvents() {
  const char* path = std::getenv("ZERATHON_TEST_EVENTS");
  if (path == nullptr || *path == '\0') return;
  std::string_view why;
  // A file that cannot be opened is reported but not thrown, so the game runs on and every method
  // stays idle.
  if (!file_.Open(path, why)) Tell(std::string("test events not written to ") + path + ": " + std::string(why));
}

TestEvents::~TestEvents() { Flush(); }

void TestEvents::Handled(const SDL_Event& event, ScreenManager& screens) {
  if (!file_.IsOpen()) return;
  switch (event.type) {
    case SDL_MOUSEBUTTONUP:
      // Only a left-button release is a click; other buttons write nothing.
      if (event.button.button != SDL_BUTTON_LEFT) return;
      if (const std::optional<ElementRef> clicked = screens.TakeClicked()) {
        pending_ += "click " + FullName(*clicked) + "\n";
      } else {
        pending_ += "click none\n";
      }
      return;
    case SDL_KEYDOWN:
      pending_ += std::string("key ") + SDL_GetKeyName(event.key.keysym.sym) + "\n";
      // The key line goes first, so a test can tie the activate line to the key that caused it.
      if (const std::optional<ElementRef> pressed = screens.TakeClicked()) {
        pending_ += "activate " + FullName(*pressed) + "\n";
      }
      return;
    case SDL_TEXTINPUT:
      pending_ += "text " + Escaped(event.text.text) + "\n";
      return;
    case SDL_QUIT:
      pending_ += "close\n";
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) pending_ += "close\n";
      return;
    default:
      return;
  }
}

void TestEvents::Presented(const WindowOutput& output, const Rect& fitted) {
  if (!file_.IsOpen()) return;
  // Where the display lies in the window, as the window's clicks are mapped.
  const auto x = [&](int device) { return static_cast<int>(device / output.pointer_scale_x); };
  // Device pixels divided by the pointer scale: with a scale of 2, an output 1600 pixels wide is
  // written as 800.
  const auto y = [&](int device) { return static_cast<int>(device / output.pointer_scale_y); };
  const int w = x(output.width);
  const int h = y(output.height);
  const Rect fit{x(fitted.left), y(fitted.top), x(fitted.width), y(fitted.height)};
  pending_ += "present " + std::to_string(w) + "x" + std::to_string(h) + " display " + std::to_string(fit.left) +
              "," + std::to_string(fit.top) + " " + std::to_string(fit.width) + "x" + std::to_string(fit.height) + "\n";
  // Flushed here because the frame shows the events noted before it.
  Flush();
}

void TestEvents::Flush() {
  if (!file_.IsOpen() || pending_.empty()) return;
  // One write for the batch; a test reads whole lines only.
  file_.Append(pending_);
  pending_.clear();
}

}  // namespace zerathon::sdl
