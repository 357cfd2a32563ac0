#include "picture_list.h"

#include <array>

namespace artgen {
namespace {

using F = FileFormat;

// Same order, files and sizes as the game's picture catalogue.
constexpr std::array kPictures = {
    PictureSpec{"check_mark.jpg", F::Jpeg, 61, 29, PaintCheckMark},
    PictureSpec{"no_entry.jpg", F::Jpeg, 59, 29, PaintNoEntry},
    PictureSpec{"title_art.jpg", F::Jpeg, 576, 460, PaintTitleArt},
    PictureSpec{"banner_single_player.jpg", F::Jpeg, 401, 71, PaintBannerSinglePlayer},
    PictureSpec{"banner_multiplayer.jpg", F::Jpeg, 405, 73, PaintBannerMultiplayer},
    PictureSpec{"banner_exit.jpg", F::Jpeg, 407, 75, PaintBannerExit},
    PictureSpec{"zerathon.ico", F::Ico, 48, 48, PaintIconImage},
    PictureSpec{"commander_accord.jpg", F::Jpeg, 191, 277, PaintCommanderAccord},
    PictureSpec{"commander_vorrak.jpg", F::Jpeg, 190, 277, PaintCommanderVorrak},
    PictureSpec{"commander_selvani.jpg", F::Jpeg, 190, 276, PaintCommanderSelvani},
    PictureSpec{"player_emblem.jpg", F::Jpeg, 123, 135, PaintPlayerEmblem},
    PictureSpec{"starship_button.jpg", F::Jpeg, 15, 19, PaintStarshipButton},
    PictureSpec{"cargo_empty.jpg", F::Jpeg, 252, 234, PaintCargoEmpty},
    PictureSpec{"shipyard_small.jpg", F::Jpeg, 207, 114, PaintShipyardSmall},
    PictureSpec{"shipyard_medium.jpg", F::Jpeg, 170, 160, PaintShipyardMedium},
    PictureSpec{"shipyard_large.jpg", F::Jpeg, 254, 60, PaintShipyardLarge},
    PictureSpec{"refit_torpedo.jpg", F::Jpeg, 135, 90, PaintRefitTorpedo},
    PictureSpec{"refit_blaster.jpg", F::Jpeg, 135, 90, PaintRefitBlaster},
    PictureSpec{"refit_shield.jpg", F::Jpeg, 135, 90, PaintRefitShield},
    PictureSpec{"craft_shuttlepod.jpg", F::Jpeg, 91, 55, PaintCraftShuttlepod},
    PictureSpec{"craft_personnel_shuttle.jpg", F::Jpeg, 110, 64, PaintCraftPersonnelShuttle},
    PictureSpec{"craft_assault_fighter.jpg", F::Jpeg, 92, 64, PaintCraftAssaultFighter},
    PictureSpec{"portrait_vorrak_commander.jpg", F::Jpeg, 78, 84, PaintPortraitVorrakCommander},
    PictureSpec{"plan_halcyon.jpg", F::Jpeg, 147, 91, PaintPlanHalcyon},
    PictureSpec{"plan_sentinel.jpg", F::Jpeg, 171, 81, PaintPlanSentinel},
    PictureSpec{"plan_zenith.jpg", F::Jpeg, 169, 73, PaintPlanZenith},
    PictureSpec{"sector_sol.jpg", F::Jpeg, 196, 159, PaintSectorSol},
    PictureSpec{"sector_station.jpg", F::Jpeg, 162, 135, PaintSectorStation},
    PictureSpec{"store_star_flare.jpg", F::Jpeg, 160, 120, PaintStoreStarFlare},
    PictureSpec{"store_dust_pillar.jpg", F::Jpeg, 196, 158, PaintStoreDustPillar},
    PictureSpec{"store_violet_nebula.jpg", F::Jpeg, 191, 176, PaintStoreVioletNebula},
    PictureSpec{"sector_asteroids.jpg", F::Jpeg, 157, 127, PaintSectorAsteroids},
    PictureSpec{"sector_lakeside_city.jpg", F::Jpeg, 175, 178, PaintSectorLakesideCity},
    PictureSpec{"store_domed_city.jpg", F::Jpeg, 151, 152, PaintStoreDomedCity},
    PictureSpec{"sector_pale_city.jpg", F::Jpeg, 192, 176, PaintSectorPaleCity},
    PictureSpec{"sector_grey_planet.jpg", F::Jpeg, 151, 152, PaintSectorGreyPlanet},
    PictureSpec{"store_planet_edge.jpg", F::Jpeg, 160, 120, PaintStorePlanetEdge},
    PictureSpec{"deep_ring_nebula.jpg", F::Jpeg, 128, 128, PaintDeepRingNebula},
    PictureSpec{"deep_spiral_galaxy.jpg", F::Jpeg, 124, 127, PaintDeepSpiralGalaxy},
    PictureSpec{"deep_colliding_galaxies.jpg", F::Jpeg, 124, 122, PaintDeepCollidingGalaxies},
    PictureSpec{"deep_orange_nebula.jpg", F::Jpeg, 133, 118, PaintDeepOrangeNebula},
    PictureSpec{"deep_edge_on_galaxy.bmp", F::Bmp, 127, 119, PaintDeepEdgeOnGalaxy},
    PictureSpec{"deep_angled_galaxy.jpg", F::Jpeg, 154, 154, PaintDeepAngledGalaxy},
    PictureSpec{"deep_white_burst.jpg", F::Jpeg, 128, 128, PaintDeepWhiteBurst},
    PictureSpec{"sector_ion_storm.bmp", F::Bmp, 128, 128, PaintSectorIonStorm},
    PictureSpec{"deep_cratered_moon.jpg", F::Jpeg, 131, 134, PaintDeepCrateredMoon},
    PictureSpec{"deep_gas_bands.jpg", F::Jpeg, 255, 209, PaintDeepGasBands},
    PictureSpec{"deep_blue_star.jpg", F::Jpeg, 128, 128, PaintDeepBlueStar},
    PictureSpec{"portrait_admiral.jpg", F::Jpeg, 64, 64, PaintPortraitAdmiral},
    PictureSpec{"portrait_tactical.jpg", F::Jpeg, 64, 64, PaintPortraitTactical},
    PictureSpec{"portrait_comms.jpg", F::Jpeg, 65, 64, PaintPortraitComms},
    PictureSpec{"portrait_bearded.jpg", F::Jpeg, 64, 64, PaintPortraitBearded},
    PictureSpec{"portrait_young_officer.jpg", F::Jpeg, 64, 64, PaintPortraitYoungOfficer},
    PictureSpec{"portrait_science.jpg", F::Jpeg, 64, 64, PaintPortraitScience},
    PictureSpec{"portrait_red_uniform.bmp", F::Bmp, 64, 64, PaintPortraitRedUniform},
    PictureSpec{"portrait_fair_woman.jpg", F::Jpeg, 64, 64, PaintPortraitFairWoman},
    PictureSpec{"portrait_grey_alien.jpg", F::Jpeg, 64, 64, PaintPortraitGreyAlien},
};

}  // namespace

std::span<const PictureSpec> AllPictureSpecs() { return kPictures; }

}  // namespace artgen
