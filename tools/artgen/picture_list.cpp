#include "picture_list.h"

#include <array>

namespace artgen {
namespace {

using F = FileFormat;

// Same order, files and sizes as the game's picture catalogue.
constexpr std::array kPictures = {
    PictureJob{"check_mark.jpg", F::Jpeg, 61, 29, PaintCheckMark},
    PictureJob{"no_entry.jpg", F::Jpeg, 59, 29, PaintNoEntry},
    PictureJob{"title_art.jpg", F::Jpeg, 576, 460, PaintTitleArt},
    PictureJob{"banner_single_player.jpg", F::Jpeg, 401, 71, PaintBannerSinglePlayer},
    PictureJob{"banner_multiplayer.jpg", F::Jpeg, 405, 73, PaintBannerMultiplayer},
    PictureJob{"banner_exit.jpg", F::Jpeg, 407, 75, PaintBannerExit},
    PictureJob{"zerathon.ico", F::Ico, 48, 48, PaintIconImage},
    PictureJob{"commander_accord.jpg", F::Jpeg, 191, 277, PaintCommanderAccord},
    PictureJob{"commander_vorrak.jpg", F::Jpeg, 190, 277, PaintCommanderVorrak},
    PictureJob{"commander_selvani.jpg", F::Jpeg, 190, 276, PaintCommanderSelvani},
    PictureJob{"player_emblem.jpg", F::Jpeg, 123, 135, PaintPlayerEmblem},
    PictureJob{"starship_button.jpg", F::Jpeg, 15, 19, PaintStarshipButton},
    PictureJob{"cargo_empty.jpg", F::Jpeg, 252, 234, PaintCargoEmpty},
    PictureJob{"shipyard_small.jpg", F::Jpeg, 207, 114, PaintShipyardSmall},
    PictureJob{"shipyard_medium.jpg", F::Jpeg, 170, 160, PaintShipyardMedium},
    PictureJob{"shipyard_large.jpg", F::Jpeg, 254, 60, PaintShipyardLarge},
    PictureJob{"refit_torpedo.jpg", F::Jpeg, 135, 90, PaintRefitTorpedo},
    PictureJob{"refit_blaster.jpg", F::Jpeg, 135, 90, PaintRefitBlaster},
    PictureJob{"refit_shield.jpg", F::Jpeg, 135, 90, PaintRefitShield},
    PictureJob{"craft_shuttlepod.jpg", F::Jpeg, 91, 55, PaintCraftShuttlepod},
    PictureJob{"craft_personnel_shuttle.jpg", F::Jpeg, 110, 64, PaintCraftPersonnelShuttle},
    PictureJob{"craft_assault_fighter.jpg", F::Jpeg, 92, 64, PaintCraftAssaultFighter},
    PictureJob{"portrait_vorrak_commander.jpg", F::Jpeg, 78, 84, PaintPortraitVorrakCommander},
    PictureJob{"plan_halcyon.jpg", F::Jpeg, 147, 91, PaintPlanHalcyon},
    PictureJob{"plan_sentinel.jpg", F::Jpeg, 171, 81, PaintPlanSentinel},
    PictureJob{"plan_zenith.jpg", F::Jpeg, 169, 73, PaintPlanZenith},
    PictureJob{"sector_sol.jpg", F::Jpeg, 196, 159, PaintSectorSol},
    PictureJob{"sector_station.jpg", F::Jpeg, 162, 135, PaintSectorStation},
    PictureJob{"store_star_flare.jpg", F::Jpeg, 160, 120, PaintStoreStarFlare},
    PictureJob{"store_dust_pillar.jpg", F::Jpeg, 196, 158, PaintStoreDustPillar},
    PictureJob{"store_violet_nebula.jpg", F::Jpeg, 191, 176, PaintStoreVioletNebula},
    PictureJob{"sector_asteroids.jpg", F::Jpeg, 157, 127, PaintSectorAsteroids},
    PictureJob{"sector_lakeside_city.jpg", F::Jpeg, 175, 178, PaintSectorLakesideCity},
    PictureJob{"store_domed_city.jpg", F::Jpeg, 151, 152, PaintStoreDomedCity},
    PictureJob{"sector_pale_city.jpg", F::Jpeg, 192, 176, PaintSectorPaleCity},
    PictureJob{"sector_grey_planet.jpg", F::Jpeg, 151, 152, PaintSectorGreyPlanet},
    PictureJob{"store_planet_edge.jpg", F::Jpeg, 160, 120, PaintStorePlanetEdge},
    PictureJob{"deep_ring_nebula.jpg", F::Jpeg, 128, 128, PaintDeepRingNebula},
    PictureJob{"deep_spiral_galaxy.jpg", F::Jpeg, 124, 127, PaintDeepSpiralGalaxy},
    PictureJob{"deep_colliding_galaxies.jpg", F::Jpeg, 124, 122, PaintDeepCollidingGalaxies},
    PictureJob{"deep_orange_nebula.jpg", F::Jpeg, 133, 118, PaintDeepOrangeNebula},
    PictureJob{"deep_edge_on_galaxy.bmp", F::Bmp, 127, 119, PaintDeepEdgeOnGalaxy},
    PictureJob{"deep_angled_galaxy.jpg", F::Jpeg, 154, 154, PaintDeepAngledGalaxy},
    PictureJob{"deep_white_burst.jpg", F::Jpeg, 128, 128, PaintDeepWhiteBurst},
    PictureJob{"sector_ion_storm.bmp", F::Bmp, 128, 128, PaintSectorIonStorm},
    PictureJob{"deep_cratered_moon.jpg", F::Jpeg, 131, 134, PaintDeepCrateredMoon},
    PictureJob{"deep_gas_bands.jpg", F::Jpeg, 255, 209, PaintDeepGasBands},
    PictureJob{"deep_blue_star.jpg", F::Jpeg, 128, 128, PaintDeepBlueStar},
    PictureJob{"portrait_admiral.jpg", F::Jpeg, 64, 64, PaintPortraitAdmiral},
    PictureJob{"portrait_tactical.jpg", F::Jpeg, 64, 64, PaintPortraitTactical},
    PictureJob{"portrait_comms.jpg", F::Jpeg, 65, 64, PaintPortraitComms},
    PictureJob{"portrait_bearded.jpg", F::Jpeg, 64, 64, PaintPortraitBearded},
    PictureJob{"portrait_young_officer.jpg", F::Jpeg, 64, 64, PaintPortraitYoungOfficer},
    PictureJob{"portrait_science.jpg", F::Jpeg, 64, 64, PaintPortraitScience},
    PictureJob{"portrait_red_uniform.bmp", F::Bmp, 64, 64, PaintPortraitRedUniform},
    PictureJob{"portrait_fair_woman.jpg", F::Jpeg, 64, 64, PaintPortraitFairWoman},
    PictureJob{"portrait_grey_alien.jpg", F::Jpeg, 64, 64, PaintPortraitGreyAlien},
};

}  // namespace

std::span<const PictureJob> AllPictureJobs() { return kPictures; }

}  // namespace artgen
