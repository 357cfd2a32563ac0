#include "app/sdl/game_window.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <cstdio>
#include <future>
#include <tuple>
#include <utility>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/program_name.h"
#include "app/sdl/bench_probe.h"
#include "app/sdl/whole_multiple.h"
#include "app/sdl/window_output.h"
#include "app/window_placement.h"
#include "assets/icon_file.h"
#include "assets/picture_catalog.h"
#include "campaign/linked_screens.h"
#include "framework/display_projection.h"
#include "framework/letterbox.h"

namespace zerathon::sdl {
namespace {

// How long the window keeps still before changed settings are written.
constexpr int kSettingsQuietMs = 300;

std::runtime_error SdlFailure(const char* what) { return std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

void SetWindowIcon(SDL_Window* window) {
  const assets::PictureAsset* icon = assets::FindPicture("program_icon");
  if (icon == nullptr) return;
  // SDL_image takes the first image with the most colours, the 16x16 one; the window
  // manager shows the 48x48 one best.
  const std::vector<std::uint8_t> largest = assets::SingleImageIcon(icon->bytes, 48);
  SDL_RWops* rw = SDL_RWFromConstMem(largest.data(), static_cast<int>(largest.size()));
  if (rw == nullptr) return;
  if (SDL_Surface* surface = IMG_LoadICO_RW(rw)) {
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
  }
  SDL_RWclose(rw);
}

// Forgets a kept position that no display shows now, so the window opens centred.
void DropUnseenPosition(WindowSettings& settings) {
  std::vector<Rect> displays;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0) displays.push_back(Rect{bounds.x, bounds.y, bounds.w, bounds.h});
  }
  if (PositionIsSeen(settings, displays)) return;
  Tell("the window's kept position " + std::to_string(settings.position->x) + "," +
       std::to_string(settings.position->y) + " lies off every display; it opens centred");
  settings.position.reset();
}

}  // namespace

GameWindow::GameWindow(const ScreenLayout& first_screen, const WindowSettings& settings) : settings_(settings) {
#if defined(__unix__) && !defined(__ANDROID__)
  // Without a display SDL would fall back to an offscreen driver and poll forever.
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0')) {
    throw std::runtime_error("no display: set DISPLAY to the X server to show the game on");
  }
#endif
  // The first click after the window gains focus must count.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Plain 2D screens drawn straight into the window's framebuffer: no OpenGL, which
  // starts faster and takes far less memory.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Ctrl+C and a kill end the process; the window's close request asks first.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A windowed 2D game has no reason to turn the desktop's compositor off.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL_Init may fork (D-Bus autolaunch), and a fork while another thread runs can
  // leave the child stuck: no second thread exists until it has returned.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw SdlFailure("SDL could not start");
  // Fonts and pictures need no display: make the first screen's ready while the window
  // opens. Nothing else runs beside the game's one thread, and this joins before the
  // first frame.
  auto ready = std::async(std::launch::async, [&first_screen] {
    auto fonts = std::make_unique<FontLibrary>();
    auto drawer = std::make_unique<ScreenRenderer>(*fonts);
    drawer->Prepare(first_screen);
    return std::make_pair(std::move(fonts), std::move(drawer));
  });
  // When the display cannot be reached, SDL quietly falls back to a driver that shows
  // nothing and polls; say so and stop instead.
  const std::string_view driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  if (driver.empty() || driver == "offscreen" || driver == "dummy") {
    throw std::runtime_error("the display could not be reached; check DISPLAY");
  }
  DropUnseenPosition(settings_);
  const int x = settings_.position ? settings_.position->x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  const int y = settings_.position ? settings_.position->y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  window_ = SDL_CreateWindow("Zerathon", x, y, settings_.width, settings_.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                 (settings_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (window_ == nullptr) throw SdlFailure("the window could not be opened");
  SDL_SetWindowMinimumSize(window_, kDisplayWidth / 4, kDisplayHeight / 4);
  SetWindowIcon(window_);
  if (SDL_GetWindowSurface(window_) == nullptr) throw SdlFailure("the window cannot be drawn");
  SDL_StopTextInput();
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0) {
    Point at;
    SDL_GetWindowPosition(window_, &at.x, &at.y);
    settings_.position = at;
  }
  NoteSettings();
  std::tie(fonts_, drawer_) = ready.get();
}

void GameWindow::NoteWindowChange(const SDL_WindowEvent& change) {
  // Full screen, minimised and maximised windows keep the size and place to return
  // to. Only the window system's own reports count: SDL's size just after leaving
  // full screen may still be the display's.
  if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0) return;
  if (change.event == SDL_WINDOWEVENT_RESIZED) {
    settings_.width = change.data1;
    settings_.height = change.data2;
  } else if (change.event == SDL_WINDOWEVENT_MOVED) {
    settings_.position = Point{change.data1, change.data2};
  }
}

bool GameWindow::NoteSettings() {
  settings_.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  if (settings_ == reported_settings_) return false;
  reported_settings_ = settings_;
  return true;
}

GameWindow::~GameWindow() {
  drawer_.reset();
  fonts_.reset();
  if (canvas_ != nullptr) SDL_FreeSurface(canvas_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

std::optional<Point> GameWindow::ToDisplay(int window_x, int window_y) const {
  // Through the place last drawn at, so a click lands where the player sees the picture.
  const Point device{static_cast<int>(window_x * output_.pointer_scale_x),
                     static_cast<int>(window_y * output_.pointer_scale_y)};
  return WindowToDisplay(device, fitted_);
}

Rect GameWindow::FitToOutput() const {
  return settings_.scaling == ScalingMode::Integer ? FitDisplayWhole(output_.width, output_.height)
                                                   : FitDisplay(output_.width, output_.height);
}

bool GameWindow::DrawWhole(ScreenManager& screens, bool caret, SDL_Surface* window, const Rect& region) {
  // The game's own pixels, each a square of device pixels: drawn at 1:1 on a canvas,
  // then only the changed part copied up by nearest neighbour.
  const bool fresh = canvas_ == nullptr || canvas_->format->format != window->format->format;
  if (fresh) {
    if (canvas_ != nullptr) SDL_FreeSurface(canvas_);
    canvas_ = SDL_CreateRGBSurfaceWithFormat(0, kDisplayWidth, kDisplayHeight, window->format->BitsPerPixel,
                                             window->format->format);
    if (canvas_ == nullptr) return false;
  }
  const Rect drawn = fresh ? kDisplay : region;
  drawer_->Draw(screens, caret, canvas_, drawn);
  return CopyWholeMultiple(canvas_, drawn, window, fitted_);
}

void GameWindow::FillBars(SDL_Surface* window) const {
  // Only around the display: the display itself is drawn over in full anyway.
  const Uint32 black = SDL_MapRGB(window->format, 0, 0, 0);
  const SDL_Rect bars[] = {
      {0, 0, output_.width, fitted_.top},
      {0, fitted_.Bottom(), output_.width, output_.height - fitted_.Bottom()},
      {0, fitted_.top, fitted_.left, fitted_.height},
      {fitted_.Right(), fitted_.top, output_.width - fitted_.Right(), fitted_.height},
  };
  for (const SDL_Rect& bar : bars) {
    if (bar.w > 0 && bar.h > 0) SDL_FillRect(window, &bar, black);
  }
}

void GameWindow::Present(ScreenManager& screens) {
  SDL_Surface* window = SDL_GetWindowSurface(window_);
  if (window == nullptr) return;
  output_ = MeasureOutput(window_, *window);
  const Rect fitted = FitToOutput();
  // A new size or surface starts from black bars and draws the whole display again.
  const bool fresh = fitted != fitted_ || window != drawn_surface_;
  fitted_ = fitted;
  drawn_surface_ = window;
  const bool everything = fresh || dirty_;
  // Only what changed is drawn again, unless the window itself asked for everything
  // or the caret moved to another screen's entry (the old one must be wiped).
  const std::optional<Rect> changed = screens.TakeDirtyRegion();
  const std::optional<ElementRef> caret_entry = screens.FocusedTextEntry();
  const bool caret_moved = caret_entry != caret_entry_;
  caret_entry_ = caret_entry;
  const std::optional<Rect> region = everything || caret_moved ? std::optional<Rect>(kDisplay) : changed;
  drawn_revision_ = screens.Revision();
  dirty_ = false;
  if (!region || region->width <= 0 || region->height <= 0) return;
  if (everything) FillBars(window);
  const bool caret = keyboard_focus_ && text_input_on_;
  const DisplayProjection projection(fitted_);
  const bool whole_multiple = settings_.scaling == ScalingMode::Integer && fitted_.width > kDisplayWidth;
  if (!whole_multiple || !DrawWhole(screens, caret, window, *region)) {
    drawer_->Draw(screens, caret, window, *region, projection);
  }
  const Rect device = everything ? Rect{0, 0, output_.width, output_.height} : projection.ToDevice(*region);
  const SDL_Rect updated{device.left, device.top, device.width, device.height};
  SDL_UpdateWindowSurfaceRects(window_, &updated, 1);
  probe::Presented();
#ifdef ZERATHON_BENCH_PROBE
  probe::PictureCache(drawer_->ScaledPictureBytes());
#endif
  test_events_.Presented(output_, fitted_);
}

void GameWindow::UpdateTextInput(ScreenManager& screens) {
  const bool want = screens.FocusedTextEntry().has_value();
  if (want == text_input_on_) return;
  text_input_on_ = want;
  if (want) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
  dirty_ = true;
}

void GameWindow::HandleKey(const SDL_KeyboardEvent& key, ScreenManager& screens) {
  const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
  switch (key.keysym.sym) {
    case SDLK_F11: {
      // Only a plain F11: the window system and other programs own the combinations.
      if ((key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_SHIFT | KMOD_GUI)) != 0) return;
      const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
      SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      dirty_ = true;
      return;
    }
    case SDLK_BACKSPACE:
      screens.PressEditKey(EditKey::Backspace);
      return;
    case SDLK_DELETE:
      screens.PressEditKey(EditKey::Delete);
      return;
    case SDLK_LEFT:
      screens.PressEditKey(EditKey::Left);
      return;
    case SDLK_RIGHT:
      screens.PressEditKey(EditKey::Right);
      return;
    case SDLK_HOME:
      screens.PressEditKey(EditKey::Home);
      return;
    case SDLK_END:
      screens.PressEditKey(EditKey::End);
      return;
    case SDLK_TAB:
      if (ctrl) {
        screens.SwitchScreen((key.keysym.mod & KMOD_SHIFT) != 0);
      } else {
        screens.MoveFocus((key.keysym.mod & KMOD_SHIFT) != 0 ? FocusKey::ShiftTab : FocusKey::Tab);
      }
      return;
    case SDLK_F6:
      screens.SwitchScreen((key.keysym.mod & KMOD_SHIFT) != 0);
      return;
    case SDLK_v:
      if (ctrl && SDL_HasClipboardText()) {
        char* clip = SDL_GetClipboardText();
        if (clip != nullptr) {
          screens.TypeText(clip);  // only the first line is taken
          SDL_free(clip);
        }
      }
      return;
    default:
      return;
  }
}

void GameWindow::Handle(const SDL_Event& event, ScreenManager& screens) {
  const TestEvents::Handling noted = test_events_.Handle(event, screens);
  switch (event.type) {
    case SDL_QUIT:
      // The window's close request only asks; the exit confirmation decides.
      screens.Show(Form2);
      return;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          screens.Show(Form2);
          return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          keyboard_focus_ = true;
          dirty_ = true;
          return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          keyboard_focus_ = false;
          dirty_ = true;
          return;
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_MOVED:
          NoteWindowChange(event.window);
          return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          probe::Resized();
          dirty_ = true;
          return;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          dirty_ = true;
          return;
        default:
          return;
      }
    case SDL_MOUSEBUTTONDOWN: {
      // The screens decide which presses make a double click, from the press's time.
      press_taken_ = event.button.button == SDL_BUTTON_LEFT;
      if (!press_taken_) return;
      if (const auto at = ToDisplay(event.button.x, event.button.y)) {
        screens.PointerPress(*at, event.button.timestamp);
      } else {
        press_taken_ = false;
      }
      return;
    }
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT || !press_taken_) return;
      press_taken_ = false;
      probe::ClickReceived();
      if (const auto at = ToDisplay(event.button.x, event.button.y)) screens.PointerRelease(*at);
      return;
    }
    case SDL_TEXTINPUT:
      screens.TypeText(event.text.text);
      return;
    case SDL_KEYDOWN:
      HandleKey(event.key, screens);
      return;
    default:
      return;
  }
}

int GameWindow::Run(ScreenManager& screens) {
  screens.SetFontMetrics(fonts_.get());
  UpdateTextInput(screens);
  Present(screens);
  SDL_Event event;
  bool settings_to_tell = false;
  const auto tell_settings = [&] {
    if (settings_to_tell && settings_changed_) settings_changed_(settings_);
    settings_to_tell = false;
  };
  while (!screens.ProgramEnded()) {
    // Sleep until something happens; then take every waiting event before drawing.
    // Changed window settings are told once the window has kept still for a moment,
    // so dragging or resizing it writes the settings once, not at every step.
    const int got = settings_to_tell ? SDL_WaitEventTimeout(&event, kSettingsQuietMs) : SDL_WaitEvent(&event);
    if (got == 0) {
      tell_settings();
      continue;
    }
    Handle(event, screens);
    while (!screens.ProgramEnded() && SDL_PollEvent(&event) != 0) Handle(event, screens);
    settings_to_tell = NoteSettings() || settings_to_tell;
    if (screens.ProgramEnded()) break;
    UpdateTextInput(screens);
    if (dirty_ || screens.Revision() != drawn_revision_) Present(screens);
    test_events_.Flush();
  }
  tell_settings();
  test_events_.Flush();
  return 0;
}

}  // namespace zerathon::sdl
