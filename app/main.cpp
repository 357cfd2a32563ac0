// Zerathon: starts the screen manager with the title screen in the game's window.
#include <cstdio>
#include <exception>

#include "app/game_catalog.h"
#include "app/sdl/game_window.h"
#include "framework/screen_manager.h"

int main(int, char**) {
  try {
    const zerathon::ScreenCatalog catalog = zerathon::BuildGameCatalog();
    zerathon::sdl::GameWindow window(*catalog.Find(zerathon::Form1));
    zerathon::ScreenManager screens(catalog);
    screens.Show(zerathon::Form1);
    return window.Run(screens);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zerathon: %s\n", e.what());
    return 1;
  }
}
