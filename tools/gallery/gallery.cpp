// Draws every screen of the game that a player can see into PNG files, without a
// window, each cut out at its place on the display. For reviewing layouts and text
// at a glance.
// Usage: screen_gallery OUTPUT_FOLDER
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/game_catalog.h"
#include "app/sdl/font_library.h"
#include "app/sdl/screen_renderer.h"
#include "campaign/campaign_state.h"
#include "campaign/picture_stores.h"
#include "framework/screen_manager.h"
#include "frontend/title_screens.h"

namespace {

using namespace zerathon;

// A campaign in the ion storm with a ship, so the command screen shows every panel.
void SetUpCampaign(ScreenManager& screens) {
  screens.Show(Form5);
  screens.SetCaption(campaign::PlayerName, "Ravel D. Osk");
  screens.SetCaption(campaign::Credits, "3200");
  screens.SetCaption(campaign::StarshipClass, "Sentinel Class");
  screens.SetCaption(campaign::BlasterStrength, "15");
  screens.SetCaption(campaign::TorpedoStrength, "35");
  screens.SetCaption(campaign::ShieldStrength, "98");
  screens.SetCaption(campaign::CurrentLocation, "C4");
  screens.SetPicture(campaign::StarshipPicture, screens.GetPicture(campaign::form18::Picture2));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  if (TTF_Init() != 0) return 1;
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, kDisplayWidth, kDisplayHeight, 32, SDL_PIXELFORMAT_RGB888);
  if (canvas == nullptr) return 1;
  {
    sdl::FontLibrary fonts;
    sdl::ScreenRenderer drawer(fonts);
    const ScreenCatalog catalog = BuildGameCatalog();
    for (const ScreenLayout* layout : catalog.All()) {
      if (layout->never_shown || layout->id == Form27) continue;
      ScreenManager screens(catalog);
      screens.SetFontMetrics(&fonts);
      screens.Show(Form1);
      if (layout->id != Form1) {
        // Pop-ups of a campaign over the command screen; the front end's over the title.
        const int n = layout->id.number;
        const bool front_end = n == 2 || n == 3 || n == 4 || n == 22 || n == 28 || n == 30 || n == 58;
        if (!front_end) SetUpCampaign(screens);
        screens.Show(layout->id);
      }
      drawer.Draw(screens, false, canvas);
      // A pop-up alone, cut out of the display at its place.
      const Rect bounds = screens.FindScreen(layout->id)->Bounds();
      SDL_Rect from{bounds.left, bounds.top, bounds.width, bounds.height};
      SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, from.w, from.h, 32, SDL_PIXELFORMAT_RGB888);
      SDL_BlitSurface(canvas, &from, shot, nullptr);
      const std::string file = (out / (ScreenName(layout->id) + ".png")).string();
      const int saved = IMG_SavePNG(shot, file.c_str());
      SDL_FreeSurface(shot);
      if (saved != 0) {
        std::fprintf(stderr, "could not write %s: %s\n", file.c_str(), IMG_GetError());
        return 1;
      }
    }
  }
  SDL_FreeSurface(canvas);
  TTF_Quit();
  return 0;
}
