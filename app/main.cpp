// Zerathon: starts the screen manager with the title screen in the game's window.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/game_catalog.h"
#include "app/sdl/game_window.h"
#include "framework/screen_manager.h"

int main(int, char**) {
  try {
    const zerathon::ScreenCatalog catalog = zerathon::BuildGameCatalog();
    zerathon::sdl::GameWindow window(*catalog.Find(zerathon::Form1), zerathon::WindowSettings{});
    zerathon::ScreenManager screens(catalog);
    screens.Show(zerathon::Form1);
    const int status = window.Run(screens);
    // The exit confirmation ends the program at once, with nothing to save. Tearing the
    // window down would let SDL's X11 backend report its own last wake-up message, sent
    // to the window being destroyed, as an X error that ends the process with status 1;
    // the system reclaims the window and everything else.
    std::fflush(nullptr);
    std::_Exit(status);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zerathon: %s\n", e.what());
    return 1;
  }
}
