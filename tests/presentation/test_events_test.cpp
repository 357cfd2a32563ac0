// The game's test event log, fed SDL events without a window: a line for each click,
// key, text and close request, written only when the game says the window shows them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/game_catalog.h"
#include "app/sdl/test_events.h"
#include "campaign/linked_screens.h"

namespace zerathon::sdl {
namespace {

class TestEventLog : public ::testing::Test {
 protected:
  TestEventLog() {
    path_ = ::testing::TempDir() + "zerathon-test-events-" + std::to_string(::getpid());
    std::remove(path_.c_str());
    setenv("ZERATHON_TEST_EVENTS", path_.c_str(), 1);
    screens_.Show(Form1);
  }
  ~TestEventLog() override {
    unsetenv("ZERATHON_TEST_EVENTS");
    std::remove(path_.c_str());
  }
  std::string Written() const {
    std::ifstream in(path_);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  // Handles an event as the game window does: the press and release reach the screens.
  void Handle(TestEvents& events, const SDL_Event& event) {
    const TestEvents::Handling noted = events.Handle(event, screens_);
    if (event.type == SDL_MOUSEBUTTONDOWN) screens_.PointerPress({event.button.x, event.button.y});
    if (event.type == SDL_MOUSEBUTTONUP) screens_.PointerRelease({event.button.x, event.button.y});
  }
  static SDL_Event Button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }

  std::string path_;
  ScreenCatalog catalog_ = BuildGameCatalog();
  ScreenManager screens_{catalog_};
};

TEST_F(TestEventLog, ClicksKeysTextAndCloseAreWrittenOnceFlushed) {
  TestEvents events;
  Handle(events, Button(SDL_MOUSEBUTTONDOWN, 216, 404));  // the single player banner
  Handle(events, Button(SDL_MOUSEBUTTONUP, 216, 404));
  Handle(events, Button(SDL_MOUSEBUTTONDOWN, 100, 200));  // the title's background
  Handle(events, Button(SDL_MOUSEBUTTONUP, 100, 200));
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_BACKSPACE;
  Handle(events, key);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "a\\b\nc");
  Handle(events, text);
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  Handle(events, close);
  EXPECT_EQ(Written(), "");  // nothing before the window shows it
  events.Flush();
  EXPECT_EQ(Written(), "click Form1.Picture1\nclick none\nkey Backspace\ntext a\\x5Cb\\x0Ac\nclose\n");
}

TEST_F(TestEventLog, WithoutTheVariableNothingIsWritten) {
  unsetenv("ZERATHON_TEST_EVENTS");
  TestEvents events;
  Handle(events, Button(SDL_MOUSEBUTTONDOWN, 216, 404));
  Handle(events, Button(SDL_MOUSEBUTTONUP, 216, 404));
  events.Flush();
  EXPECT_EQ(Written(), "");
  // The click stays for whoever asks next.
  EXPECT_TRUE(screens_.TakeClicked().has_value());
}

}  // namespace
}  // namespace zerathon::sdl
