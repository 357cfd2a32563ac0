/*
 * Connects each row of the game's picture table to the function that paints it, matched by the
 * row's name, and builds the generator's job list from those pairs. The list is built on the first
 * call to AllPictureJobs and kept for the rest of the program. A table name with no entry in
 * kPaintings throws. Names in kPaintings that the table does not use are ignored.
 */
#include "picture_list.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "assets/picture_table.h"

namespace artgen {
namespace {

// The painter of each picture of the game's picture table, by the picture's name.
struct Painting {
  // Must equal the table row's name exactly.
  std::string_view picture;
  Painter paint;
};

// The lookup returns the first matching name, so each name should appear once.
constexpr Painting kPaintings[] = {
    Painting{"check_mark", PaintCheckMark},
    Painting{"no_entry", PaintNoEntry},
    Painting{"title_art", PaintTitleArt},
    Painting{"banner_single_player", PaintBannerSinglePlayer},
    Painting{"banner_multiplayer", PaintBannerMultiplayer},
    Painting{"banner_exit", PaintBannerExit},
    Painting{"program_icon", PaintIconImage},
    Painting{"commander_accord", PaintCommanderAccord},
    Painting{"commander_vorrak", PaintCommanderVorrak},
    Painting{"commander_selvani", PaintCommanderSelvani},
    Painting{"player_emblem", PaintPlayerEmblem},
    Painting{"starship_button", PaintStarshipButton},
    Painting{"cargo_empty", PaintCargoEmpty},
    Painting{"shipyard_small", PaintShipyardSmall},
    Painting{"shipyard_medium", PaintShipyardMedium},
    Painting{"shipyard_large", PaintShipyardLarge},
    Painting{"refit_torpedo", PaintRefitTorpedo},
    Painting{"refit_blaster", PaintRefitBlaster},
    Painting{"refit_shield", PaintRefitShield},
    Painting{"craft_shuttlepod", PaintCraftShuttlepod},
    Painting{"craft_personnel_shuttle", PaintCraftPersonnelShuttle},
    Painting{"craft_assault_fighter", PaintCraftAssaultFighter},
    Painting{"portrait_vorrak_commander", PaintPortraitVorrakCommander},
    Painting{"plan_halcyon", PaintPlanHalcyon},
    Painting{"plan_sentinel", PaintPlanSentinel},
    Painting{"plan_zenith", PaintPlanZenith},
    Painting{"sector_sol", PaintSectorSol},
    Painting{"sector_station", PaintSectorStation},
    Painting{"store_star_flare", PaintStoreStarFlare},
    Painting{"store_dust_pillar", PaintStoreDustPillar},
    Painting{"store_violet_nebula", PaintStoreVioletNebula},
    Painting{"sector_asteroids", PaintSectorAsteroids},
    Painting{"sector_lakeside_city", PaintSectorLakesideCity},
    Painting{"store_domed_city", PaintStoreDomedCity},
    Painting{"sector_pale_city", PaintSectorPaleCity},
    Painting{"sector_grey_planet", PaintSectorGreyPlanet},
    Painting{"store_planet_edge", PaintStorePlanetEdge},
    Painting{"deep_ring_nebula", PaintDeepRingNebula},
    Painting{"deep_spiral_galaxy", PaintDeepSpiralGalaxy},
    Painting{"deep_colliding_galaxies", PaintDeepCollidingGalaxies},
    Painting{"deep_orange_nebula", PaintDeepOrangeNebula},
    Painting{"deep_edge_on_galaxy", PaintDeepEdgeOnGalaxy},
    Painting{"deep_angled_galaxy", PaintDeepAngledGalaxy},
    Painting{"deep_white_burst", PaintDeepWhiteBurst},
    Painting{"sector_ion_storm", PaintSectorIonStorm},
    Painting{"deep_cratered_moon", PaintDeepCrateredMoon},
    Painting{"deep_gas_bands", PaintDeepGasBands},
    Painting{"deep_blue_star", PaintDeepBlueStar},
    Painting{"portrait_admiral", PaintPortraitAdmiral},
    Painting{"portrait_tactical", PaintPortraitTactical},
    Painting{"portrait_comms", PaintPortraitComms},
    Painting{"portrait_bearded", PaintPortraitBearded},
    Painting{"portrait_young_officer", PaintPortraitYoungOfficer},
    Painting{"portrait_science", PaintPortraitScience},
    Painting{"portrait_red_uniform", PaintPortraitRedUniform},
    Painting{"portrait_fair_woman", PaintPortraitFairWoman},
    Painting{"portrait_grey_alien", PaintPortraitGreyAlien},
};

// Linear search; it runs once per table row, only while the job list is built.
Painter PainterOf(std::string_view picture) {
  for (const Painting& p : kPaintings) {
    if (p.picture == picture) return p.paint;
  }
  // The message names the picture so the missing painter is easy to find.
  throw std::logic_error("no painter for the picture " + std::string(picture));
}

// Every row of the picture table with its painter, in the table's order.
std::vector<PictureJob> Jobs() {
  std::vector<PictureJob> jobs;
  for (const zerathon::assets::PictureRow& row : zerathon::assets::kPictureTable) {
    // File, format and size come straight from the table row; only the painter is added.
    jobs.push_back({row.file, row.format, row.width, row.height, PainterOf(row.name)});
  }
  return jobs;
}

}  // namespace

std::span<const PictureJob> AllPictureJobs() {
  // A function-local static is initialised once, even when first calls race; if Jobs throws, the
  // static stays uninitialised and the next call tries again. The returned span views this vector
  // and stays valid for the rest of the program.
  static const std::vector<PictureJob> jobs = Jobs();
  return jobs;
}

}  // namespace artgen
