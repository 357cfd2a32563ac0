#include "assets/picture_catalog.h"

#include <array>

#include "assets/embedded_files.h"

namespace zerathon::assets {
namespace {

using F = PictureFormat;

struct Entry {
  std::string_view name;
  std::string_view file;
  PictureFormat format;
  int width;
  int height;
};

// Name, file, format and natural size of every picture. The art generator in
// tools/artgen writes exactly these files.
constexpr std::array kEntries = {
    // Buttons, title screen and program icon.
    Entry{"check_mark", "check_mark.jpg", F::Jpeg, 61, 29},
    Entry{"no_entry", "no_entry.jpg", F::Jpeg, 59, 29},
    Entry{"title_art", "title_art.jpg", F::Jpeg, 576, 460},
    Entry{"banner_single_player", "banner_single_player.jpg", F::Jpeg, 401, 71},
    Entry{"banner_multiplayer", "banner_multiplayer.jpg", F::Jpeg, 405, 73},
    Entry{"banner_exit", "banner_exit.jpg", F::Jpeg, 407, 75},
    Entry{"program_icon", "zerathon.ico", F::Ico, 48, 48},
    // Empire selection.
    Entry{"commander_accord", "commander_accord.jpg", F::Jpeg, 191, 277},
    Entry{"commander_vorrak", "commander_vorrak.jpg", F::Jpeg, 190, 277},
    Entry{"commander_selvani", "commander_selvani.jpg", F::Jpeg, 190, 276},
    // Command screen.
    Entry{"player_emblem", "player_emblem.jpg", F::Jpeg, 123, 135},
    Entry{"starship_button", "starship_button.jpg", F::Jpeg, 15, 19},
    Entry{"cargo_empty", "cargo_empty.jpg", F::Jpeg, 252, 234},
    // Shipyard, refit, small craft shop, mission.
    Entry{"shipyard_small", "shipyard_small.jpg", F::Jpeg, 207, 114},
    Entry{"shipyard_medium", "shipyard_medium.jpg", F::Jpeg, 170, 160},
    Entry{"shipyard_large", "shipyard_large.jpg", F::Jpeg, 254, 60},
    Entry{"refit_torpedo", "refit_torpedo.jpg", F::Jpeg, 135, 90},
    Entry{"refit_blaster", "refit_blaster.jpg", F::Jpeg, 135, 90},
    Entry{"refit_shield", "refit_shield.jpg", F::Jpeg, 135, 90},
    Entry{"craft_shuttlepod", "craft_shuttlepod.jpg", F::Jpeg, 91, 55},
    Entry{"craft_personnel_shuttle", "craft_personnel_shuttle.jpg", F::Jpeg, 110, 64},
    Entry{"craft_assault_fighter", "craft_assault_fighter.jpg", F::Jpeg, 92, 64},
    Entry{"portrait_vorrak_commander", "portrait_vorrak_commander.jpg", F::Jpeg, 78, 84},
    // Sector picture store (Form18), Picture1 to Picture15 but Picture4.
    Entry{"plan_halcyon", "plan_halcyon.jpg", F::Jpeg, 147, 91},
    Entry{"plan_sentinel", "plan_sentinel.jpg", F::Jpeg, 171, 81},
    Entry{"plan_zenith", "plan_zenith.jpg", F::Jpeg, 169, 73},
    Entry{"sector_sol", "sector_sol.jpg", F::Jpeg, 196, 159},
    Entry{"sector_station", "sector_station.jpg", F::Jpeg, 162, 135},
    Entry{"store_star_flare", "store_star_flare.jpg", F::Jpeg, 160, 120},
    Entry{"store_dust_pillar", "store_dust_pillar.jpg", F::Jpeg, 196, 158},
    Entry{"store_violet_nebula", "store_violet_nebula.jpg", F::Jpeg, 191, 176},
    Entry{"sector_asteroids", "sector_asteroids.jpg", F::Jpeg, 157, 127},
    Entry{"sector_lakeside_city", "sector_lakeside_city.jpg", F::Jpeg, 175, 178},
    Entry{"store_domed_city", "store_domed_city.jpg", F::Jpeg, 151, 152},
    Entry{"sector_pale_city", "sector_pale_city.jpg", F::Jpeg, 192, 176},
    Entry{"sector_grey_planet", "sector_grey_planet.jpg", F::Jpeg, 151, 152},
    Entry{"store_planet_edge", "store_planet_edge.jpg", F::Jpeg, 160, 120},
    // Portrait picture store (Form33), Picture1 to Picture20.
    Entry{"deep_ring_nebula", "deep_ring_nebula.jpg", F::Jpeg, 128, 128},
    Entry{"deep_spiral_galaxy", "deep_spiral_galaxy.jpg", F::Jpeg, 124, 127},
    Entry{"deep_colliding_galaxies", "deep_colliding_galaxies.jpg", F::Jpeg, 124, 122},
    Entry{"deep_orange_nebula", "deep_orange_nebula.jpg", F::Jpeg, 133, 118},
    Entry{"deep_edge_on_galaxy", "deep_edge_on_galaxy.bmp", F::Bmp, 127, 119},
    Entry{"deep_angled_galaxy", "deep_angled_galaxy.jpg", F::Jpeg, 154, 154},
    Entry{"deep_white_burst", "deep_white_burst.jpg", F::Jpeg, 128, 128},
    Entry{"sector_ion_storm", "sector_ion_storm.bmp", F::Bmp, 128, 128},
    Entry{"deep_cratered_moon", "deep_cratered_moon.jpg", F::Jpeg, 131, 134},
    Entry{"deep_gas_bands", "deep_gas_bands.jpg", F::Jpeg, 255, 209},
    Entry{"deep_blue_star", "deep_blue_star.jpg", F::Jpeg, 128, 128},
    Entry{"portrait_admiral", "portrait_admiral.jpg", F::Jpeg, 64, 64},
    Entry{"portrait_tactical", "portrait_tactical.jpg", F::Jpeg, 64, 64},
    Entry{"portrait_comms", "portrait_comms.jpg", F::Jpeg, 65, 64},
    Entry{"portrait_bearded", "portrait_bearded.jpg", F::Jpeg, 64, 64},
    Entry{"portrait_young_officer", "portrait_young_officer.jpg", F::Jpeg, 64, 64},
    Entry{"portrait_science", "portrait_science.jpg", F::Jpeg, 64, 64},
    Entry{"portrait_red_uniform", "portrait_red_uniform.bmp", F::Bmp, 64, 64},
    Entry{"portrait_fair_woman", "portrait_fair_woman.jpg", F::Jpeg, 64, 64},
    Entry{"portrait_grey_alien", "portrait_grey_alien.jpg", F::Jpeg, 64, 64},
};

std::array<PictureAsset, kEntries.size()> BuildCatalog() {
  std::array<PictureAsset, kEntries.size()> out{};
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    const Entry& e = kEntries[i];
    out[i] = PictureAsset{e.name, e.file, e.format, e.width, e.height, EmbeddedFile(e.file)};
  }
  return out;
}

}  // namespace

std::span<const PictureAsset> AllPictures() {
  static const auto catalog = BuildCatalog();
  return catalog;
}

const PictureAsset* FindPicture(std::string_view name) {
  for (const PictureAsset& p : AllPictures()) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

}  // namespace zerathon::assets
