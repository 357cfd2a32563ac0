#include "app/sdl/game_window.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <future>
#include <tuple>
#include <utility>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/sdl/bench_probe.h"
#include "assets/icon_file.h"
#include "app/sdl/picture_surfaces.h"
#include "assets/picture_catalog.h"
#include "framework/letterbox.h"

namespace zerathon::sdl {
namespace {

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
  // Fonts and pictures need no display: make the first screen's ready meanwhile.
  // Nothing else runs beside the game's one thread, and this joins before the first frame.
  auto ready = std::async(std::launch::async, [&first_screen] {
    auto fonts = std::make_unique<FontLibrary>();
    auto drawer = std::make_unique<ScreenRenderer>(*fonts);
    drawer->Prepare(first_screen);
    return std::make_pair(std::move(fonts), std::move(drawer));
  });
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw SdlFailure("SDL could not start");
  // When the display cannot be reached, SDL quietly falls back to a driver that shows
  // nothing and polls; say so and stop instead.
  const std::string_view driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  if (driver.empty() || driver == "offscreen" || driver == "dummy") {
    throw std::runtime_error("the display could not be reached; check DISPLAY");
  }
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
  std::tie(fonts_, drawer_) = ready.get();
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
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return WindowToDisplay(Point{window_x, window_y}, FitDisplay(w, h));
}

void GameWindow::Present(ScreenManager& screens) {
  // Only what changed is drawn again, unless the window itself asked for everything
  // or the caret moved to another screen's entry (the old one must be wiped).
  const std::optional<Rect> changed = screens.TakeDirtyRegion();
  const std::optional<ElementRef> caret_entry = screens.FocusedTextEntry();
  const bool caret_moved = caret_entry != caret_entry_;
  caret_entry_ = caret_entry;
  const std::optional<Rect> region = dirty_ || caret_moved ? std::optional<Rect>(kDisplay) : changed;
  drawn_revision_ = screens.Revision();
  dirty_ = false;
  if (!region || region->width <= 0 || region->height <= 0) return;
  SDL_Surface* window = SDL_GetWindowSurface(window_);
  if (window == nullptr) return;
  const bool caret = keyboard_focus_ && text_input_on_;
  if (window->w == kDisplayWidth && window->h == kDisplayHeight) {
    // At 1:1 the display is the window: draw straight into it.
    drawer_->Draw(screens, caret, window, *region);
    const SDL_Rect updated{region->left, region->top, region->width, region->height};
    SDL_UpdateWindowSurfaceRects(window_, &updated, 1);
  } else {
    // Scaled: draw the display at its own size, then scale it with filtering so that
    // one-pixel lines survive a reduction.
    const bool fresh = canvas_ == nullptr || canvas_->format->format != window->format->format;
    if (fresh) {
      if (canvas_ != nullptr) SDL_FreeSurface(canvas_);
      canvas_ = SDL_CreateRGBSurfaceWithFormat(0, kDisplayWidth, kDisplayHeight, window->format->BitsPerPixel,
                                               window->format->format);
      if (canvas_ == nullptr) return;
    }
    drawer_->Draw(screens, caret, canvas_, fresh ? kDisplay : *region);
    SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
    const Rect fit = FitDisplay(window->w, window->h);
    SDL_Rect dest{fit.left, fit.top, fit.width, fit.height};
    if (SDL_SoftStretchLinear(canvas_, nullptr, window, &dest) != 0) SDL_BlitScaled(canvas_, nullptr, window, &dest);
    SDL_UpdateWindowSurface(window_);
  }
  probe::Presented();
  test_events_.Presented(window_);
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
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          dirty_ = true;
          return;
        default:
          return;
      }
    case SDL_MOUSEBUTTONDOWN: {
      // A double click counts once: only odd-numbered presses start a click.
      press_taken_ = event.button.button == SDL_BUTTON_LEFT && event.button.clicks % 2 == 1;
      if (!press_taken_) return;
      if (const auto at = ToDisplay(event.button.x, event.button.y)) {
        screens.PointerPress(*at);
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
  while (!screens.ProgramEnded()) {
    // Sleep until something happens; then take every waiting event before drawing.
    if (SDL_WaitEvent(&event) == 0) continue;
    Handle(event, screens);
    while (!screens.ProgramEnded() && SDL_PollEvent(&event) != 0) Handle(event, screens);
    if (screens.ProgramEnded()) break;
    UpdateTextInput(screens);
    if (dirty_ || screens.Revision() != drawn_revision_) Present(screens);
    test_events_.Flush();
  }
  test_events_.Flush();
  return 0;
}

}  // namespace zerathon::sdl
