// The commander's name entry holding a million characters, with the real faces and
// the real renderer drawing into a surface of the display's size (no window): a click
// in the entry, a keystroke, and a keystroke with the redraw it causes, beside the
// same with an empty entry; and the command screen showing such a name. With --peak-memory N it instead plays those on an entry
// of N characters and prints the process's peak memory, for comparing N = 0 with a
// million.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include "app/game_catalog.h"
#include "app/sdl/font_library.h"
#include "app/sdl/screen_renderer.h"
#include "campaign/campaign_state.h"
#include "framework/screen_manager.h"
#include "frontend/setup_screens.h"
#include "frontend/title_screens.h"

namespace zerathon {
namespace {

// The game as the player meets the commander setup: the title screen, then "Single
// Player" and "New Game", with the name entry holding `length` characters (code
// points), `unit` over and over.
class SetupScreen {
 public:
  explicit SetupScreen(std::size_t length, std::string_view unit = "w", std::size_t unit_length = 1)
      : renderer(fonts), screens(catalog),
        canvas(SDL_CreateRGBSurfaceWithFormat(0, kDisplayWidth, kDisplayHeight, 32, SDL_PIXELFORMAT_RGB888)) {
    screens.SetFontMetrics(&fonts);
    screens.Show(Form1);
    screens.ClickElement(frontend::SinglePlayerBanner);
    screens.ClickElement(frontend::NewGameChoice);
    std::string text;
    for (std::size_t i = 0; i < length / unit_length; ++i) text += unit;
    screens.SetText(frontend::kNameEntry, text);
    Redraw();
  }
  ~SetupScreen() { SDL_FreeSurface(canvas); }

  void ClickInEntry() {
    const Screen* form3 = screens.FindScreen(Form3);
    const Rect& box = form3->Find(frontend::kNameEntry.element)->def->box;
    screens.Click({form3->origin.x + box.left + box.width / 3, form3->origin.y + box.top + box.height / 2});
  }
  void Redraw() {
    if (const auto region = screens.TakeDirtyRegion()) renderer.Draw(screens, true, canvas, *region);
  }

  sdl::FontLibrary fonts;
  sdl::ScreenRenderer renderer;
  ScreenCatalog catalog = BuildGameCatalog();
  ScreenManager screens;
  SDL_Surface* canvas;
};

void BM_ClickInNameEntry(benchmark::State& state) {
  SetupScreen game(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) game.ClickInEntry();
}
BENCHMARK(BM_ClickInNameEntry)->Arg(0)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeInNameEntry(benchmark::State& state) {
  SetupScreen game(static_cast<std::size_t>(state.range(0)));
  game.ClickInEntry();
  for (auto _ : state) {
    game.screens.TypeText("k");
    game.screens.PressEditKey(EditKey::Backspace);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_KeystrokeInNameEntry)->Arg(0)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// The keys that step and erase by what the player sees as one character, in an entry
// of flags and skin-toned emoji: each looks only near the caret.
void BM_ClusterKeysInEmojiEntry(benchmark::State& state) {
  // A flag and a thumbs-up with its skin tone: four code points, two clusters.
  SetupScreen game(static_cast<std::size_t>(state.range(0)), "\U0001F1E9\U0001F1EA\U0001F44D\U0001F3FD", 4);
  game.screens.PressEditKey(EditKey::End);
  for (auto _ : state) {
    game.screens.PressEditKey(EditKey::Left);
    game.screens.PressEditKey(EditKey::Backspace);
    game.screens.TypeText("\U0001F1E9\U0001F1EA");
    game.screens.PressEditKey(EditKey::Right);
  }
  state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_ClusterKeysInEmojiEntry)->Arg(4)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// A keystroke and the drawing of the screen it changed, the caret shown.
void BM_KeystrokeAndRedraw(benchmark::State& state) {
  SetupScreen game(static_cast<std::size_t>(state.range(0)));
  game.ClickInEntry();
  for (auto _ : state) {
    game.screens.TypeText("k");
    game.Redraw();
  }
}
BENCHMARK(BM_KeystrokeAndRedraw)->Arg(0)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// The command screen drawn again after its name label changed, the name being the
// million characters the player typed.
void BM_CommandScreenWithName(benchmark::State& state) {
  SetupScreen game(0);
  std::string name(static_cast<std::size_t>(state.range(0)), 'w');
  game.screens.Show(Form5);
  for (auto _ : state) {
    name.back() = name.back() == 'w' ? 'v' : 'w';
    game.screens.SetCaption(campaign::PlayerName, name);
    game.Redraw();
  }
}
BENCHMARK(BM_CommandScreenWithName)->Arg(3)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

long PeakKibibytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

int PeakMemory(std::size_t length) {
  {
    SetupScreen game(length);
    for (int i = 0; i < 20; ++i) {
      game.ClickInEntry();
      game.screens.TypeText("k");
      game.Redraw();
      game.screens.PressEditKey(EditKey::End);
      game.Redraw();
    }
  }
  std::printf("peak-kib %ld\n", PeakKibibytes());
  return 0;
}

}  // namespace
}  // namespace zerathon

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--peak-memory") == 0) {
    return zerathon::PeakMemory(std::stoul(argv[2]));
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
