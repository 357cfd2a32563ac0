#pragma once
// Every picture painter: each makes one picture at the requested pixel size.
#include "canvas.h"

namespace artgen {

using Painter = Canvas (*)(int width, int height);

// Buttons and plain pictures.
Canvas PaintCheckMark(int w, int h);
Canvas PaintNoEntry(int w, int h);
Canvas PaintStarshipButton(int w, int h);
Canvas PaintCargoEmpty(int w, int h);

// Title screen.
Canvas PaintTitleArt(int w, int h);
Canvas PaintBannerSinglePlayer(int w, int h);
Canvas PaintBannerMultiplayer(int w, int h);
Canvas PaintBannerExit(int w, int h);
// The program icon's picture at one size (the icon file holds several).
Canvas PaintIconImage(int w, int h);
// How much of each pixel the icon's badge covers (white is all), for its transparent corners.
Canvas PaintIconCoverage(int w, int h);

// Empire selection and command screen.
Canvas PaintCommanderAccord(int w, int h);
Canvas PaintCommanderVorrak(int w, int h);
Canvas PaintCommanderSelvani(int w, int h);
Canvas PaintPlayerEmblem(int w, int h);

// Shipyard, refit, small craft shop and mission.
Canvas PaintShipyardSmall(int w, int h);
Canvas PaintShipyardMedium(int w, int h);
Canvas PaintShipyardLarge(int w, int h);
Canvas PaintRefitTorpedo(int w, int h);
Canvas PaintRefitBlaster(int w, int h);
Canvas PaintRefitShield(int w, int h);
Canvas PaintCraftShuttlepod(int w, int h);
Canvas PaintCraftPersonnelShuttle(int w, int h);
Canvas PaintCraftAssaultFighter(int w, int h);
Canvas PaintPortraitVorrakCommander(int w, int h);

// Sector picture store.
Canvas PaintPlanHalcyon(int w, int h);
Canvas PaintPlanSentinel(int w, int h);
Canvas PaintPlanZenith(int w, int h);
Canvas PaintSectorSol(int w, int h);
Canvas PaintSectorStation(int w, int h);
Canvas PaintStoreStarFlare(int w, int h);
Canvas PaintStoreDustPillar(int w, int h);
Canvas PaintStoreVioletNebula(int w, int h);
Canvas PaintSectorAsteroids(int w, int h);
Canvas PaintSectorLakesideCity(int w, int h);
Canvas PaintStoreDomedCity(int w, int h);
Canvas PaintSectorPaleCity(int w, int h);
Canvas PaintSectorGreyPlanet(int w, int h);
Canvas PaintStorePlanetEdge(int w, int h);

// Portrait picture store: space scenes.
Canvas PaintDeepRingNebula(int w, int h);
Canvas PaintDeepSpiralGalaxy(int w, int h);
Canvas PaintDeepCollidingGalaxies(int w, int h);
Canvas PaintDeepOrangeNebula(int w, int h);
Canvas PaintDeepEdgeOnGalaxy(int w, int h);
Canvas PaintDeepAngledGalaxy(int w, int h);
Canvas PaintDeepWhiteBurst(int w, int h);
Canvas PaintSectorIonStorm(int w, int h);
Canvas PaintDeepCrateredMoon(int w, int h);
Canvas PaintDeepGasBands(int w, int h);
Canvas PaintDeepBlueStar(int w, int h);

// Portrait picture store: officers.
Canvas PaintPortraitAdmiral(int w, int h);
Canvas PaintPortraitTactical(int w, int h);
Canvas PaintPortraitComms(int w, int h);
Canvas PaintPortraitBearded(int w, int h);
Canvas PaintPortraitYoungOfficer(int w, int h);
Canvas PaintPortraitScience(int w, int h);
Canvas PaintPortraitRedUniform(int w, int h);
Canvas PaintPortraitFairWoman(int w, int h);
Canvas PaintPortraitGreyAlien(int w, int h);

}  // namespace artgen
