/*
 * Holds the one constexpr table of picture rows that the catalogue is built from. Each row pairs
 * the name that code looks a picture up by with its file, its format and its width and height. The
 * catalogue copies every field as it is and adds the file's embedded bytes, so none of these
 * values is read from the files. The array's length comes from its initialiser, and the catalogue
 * sizes its own array with std::size of this table, so adding a row changes no other count. Row
 * order is catalogue order.
 */
#pragma once
// Every picture of the game: its name, its file under assets/, the file's format and
// the picture's natural size. The game's picture catalogue is built from this table and
// the art generator paints exactly these files, so neither keeps a list of its own.
#include <string_view>

#include "framework/picture.h"

namespace zerathon::assets {

// One picture. Its string views point at literals, which live for the whole program, so the table
// never dangles.
struct PictureRow {
  // Must be unique, because FindPicture returns the first row with a matching name and a later
  // duplicate could never be found. Layouts use names such as player_emblem and sector_sol.
  std::string_view name;  // as the layouts and the save file name it
  // The key for the embedded bytes. In every row it is the name plus an extension, except
  // program_icon, whose file is zerathon.ico.
  std::string_view file;  // under assets/
  // Matches the file's extension in every row: the .jpg rows are Jpeg, the .bmp rows Bmp and the
  // one .ico row Ico.
  PictureFormat format;
  // Natural size in pixels, kept by hand, because the catalogue never checks it against the bytes;
  // for example 48x48 for the program icon and 64x64 for most portraits.
  int width;
  int height;
};

// 57 rows: 7 for the buttons, title screen and icon, 3 commanders, 3 for the command screen, 10
// for the shipyard, refit, craft and mission, 14 for the sector store and 20 for the portrait
// store, which matches the picture numbers in the group comments.
inline constexpr PictureRow kPictureTable[] = {
    // Buttons, title screen and program icon.
    PictureRow{"check_mark", "check_mark.jpg", PictureFormat::Jpeg, 61, 29},
    PictureRow{"no_entry", "no_entry.jpg", PictureFormat::Jpeg, 59, 29},
    PictureRow{"title_art", "title_art.jpg", PictureFormat::Jpeg, 576, 460},
    PictureRow{"banner_single_player", "banner_single_player.jpg", PictureFormat::Jpeg, 401, 71},
    PictureRow{"banner_multiplayer", "banner_multiplayer.jpg", PictureFormat::Jpeg, 405, 73},
    PictureRow{"banner_exit", "banner_exit.jpg", PictureFormat::Jpeg, 407, 75},
    PictureRow{"program_icon", "zerathon.ico", PictureFormat::Ico, 48, 48},
    // Empire selection.
    PictureRow{"commander_accord", "commander_accord.jpg", PictureFormat::Jpeg, 191, 277},
    PictureRow{"commander_vorrak", "commander_vorrak.jpg", PictureFormat::Jpeg, 190, 277},
    PictureRow{"commander_selvani", "commander_selvani.jpg", PictureFormat::Jpeg, 190, 276},
    // Command screen.
    PictureRow{"player_emblem", "player_emblem.jpg", PictureFormat::Jpeg, 123, 135},
    PictureRow{"starship_button", "starship_button.jpg", PictureFormat::Jpeg, 15, 19},
    PictureRow{"cargo_empty", "cargo_empty.jpg", PictureFormat::Jpeg, 252, 234},
    // Shipyard, refit, small craft shop, mission.
    PictureRow{"shipyard_small", "shipyard_small.jpg", PictureFormat::Jpeg, 207, 114},
    PictureRow{"shipyard_medium", "shipyard_medium.jpg", PictureFormat::Jpeg, 170, 160},
    PictureRow{"shipyard_large", "shipyard_large.jpg", PictureFormat::Jpeg, 254, 60},
    PictureRow{"refit_torpedo", "refit_torpedo.jpg", PictureFormat::Jpeg, 135, 90},
    PictureRow{"refit_blaster", "refit_blaster.jpg", PictureFormat::Jpeg, 135, 90},
    PictureRow{"refit_shield", "refit_shield.jpg", PictureFormat::Jpeg, 135, 90},
    PictureRow{"craft_shuttlepod", "craft_shuttlepod.jpg", PictureFormat::Jpeg, 91, 55},
    PictureRow{"craft_personnel_shuttle", "craft_personnel_shuttle.jpg", PictureFormat::Jpeg, 110, 64},
    PictureRow{"craft_assault_fighter", "craft_assault_fighter.jpg", PictureFormat::Jpeg, 92, 64},
    PictureRow{"portrait_vorrak_commander", "portrait_vorrak_commander.jpg", PictureFormat::Jpeg, 78, 84},
    // Sector picture store (Form18), Picture1 to Picture15 but Picture4.
    PictureRow{"plan_halcyon", "plan_halcyon.jpg", PictureFormat::Jpeg, 147, 91},
    PictureRow{"plan_sentinel", "plan_sentinel.jpg", PictureFormat::Jpeg, 171, 81},
    PictureRow{"plan_zenith", "plan_zenith.jpg", PictureFormat::Jpeg, 169, 73},
    PictureRow{"sector_sol", "sector_sol.jpg", PictureFormat::Jpeg, 196, 159},
    PictureRow{"sector_station", "sector_station.jpg", PictureFormat::Jpeg, 162, 135},
    PictureRow{"store_star_flare", "store_star_flare.jpg", PictureFormat::Jpeg, 160, 120},
    PictureRow{"store_dust_pillar", "store_dust_pillar.jpg", PictureFormat::Jpeg, 196, 158},
    PictureRow{"store_violet_nebula", "store_violet_nebula.jpg", PictureFormat::Jpeg, 191, 176},
    PictureRow{"sector_asteroids", "sector_asteroids.jpg", PictureFormat::Jpeg, 157, 127},
    PictureRow{"sector_lakeside_city", "sector_lakeside_city.jpg", PictureFormat::Jpeg, 175, 178},
    PictureRow{"store_domed_city", "store_domed_city.jpg", PictureFormat::Jpeg, 151, 152},
    PictureRow{"sector_pale_city", "sector_pale_city.jpg", PictureFormat::Jpeg, 192, 176},
    PictureRow{"sector_grey_planet", "sector_grey_planet.jpg", PictureFormat::Jpeg, 151, 152},
    PictureRow{"store_planet_edge", "store_planet_edge.jpg", PictureFormat::Jpeg, 160, 120},
    // Portrait picture store (Form33), Picture1 to Picture20.
    PictureRow{"deep_ring_nebula", "deep_ring_nebula.jpg", PictureFormat::Jpeg, 128, 128},
    PictureRow{"deep_spiral_galaxy", "deep_spiral_galaxy.jpg", PictureFormat::Jpeg, 124, 127},
    PictureRow{"deep_colliding_galaxies", "deep_colliding_galaxies.jpg", PictureFormat::Jpeg, 124, 122},
    PictureRow{"deep_orange_nebula", "deep_orange_nebula.jpg", PictureFormat::Jpeg, 133, 118},
    PictureRow{"deep_edge_on_galaxy", "deep_edge_on_galaxy.bmp", PictureFormat::Bmp, 127, 119},
    PictureRow{"deep_angled_galaxy", "deep_angled_galaxy.jpg", PictureFormat::Jpeg, 154, 154},
    PictureRow{"deep_white_burst", "deep_white_burst.jpg", PictureFormat::Jpeg, 128, 128},
    PictureRow{"sector_ion_storm", "sector_ion_storm.bmp", PictureFormat::Bmp, 128, 128},
    PictureRow{"deep_cratered_moon", "deep_cratered_moon.jpg", PictureFormat::Jpeg, 131, 134},
    PictureRow{"deep_gas_bands", "deep_gas_bands.jpg", PictureFormat::Jpeg, 255, 209},
    PictureRow{"deep_blue_star", "deep_blue_star.jpg", PictureFormat::Jpeg, 128, 128},
    PictureRow{"portrait_admiral", "portrait_admiral.jpg", PictureFormat::Jpeg, 64, 64},
    PictureRow{"portrait_tactical", "portrait_tactical.jpg", PictureFormat::Jpeg, 64, 64},
    PictureRow{"portrait_comms", "portrait_comms.jpg", PictureFormat::Jpeg, 65, 64},
    PictureRow{"portrait_bearded", "portrait_bearded.jpg", PictureFormat::Jpeg, 64, 64},
    PictureRow{"portrait_young_officer", "portrait_young_officer.jpg", PictureFormat::Jpeg, 64, 64},
    PictureRow{"portrait_science", "portrait_science.jpg", PictureFormat::Jpeg, 64, 64},
    PictureRow{"portrait_red_uniform", "portrait_red_uniform.bmp", PictureFormat::Bmp, 64, 64},
    PictureRow{"portrait_fair_woman", "portrait_fair_woman.jpg", PictureFormat::Jpeg, 64, 64},
    PictureRow{"portrait_grey_alien", "portrait_grey_alien.jpg", PictureFormat::Jpeg, 64, 64},
};

}  // namespace zerathon::assets
