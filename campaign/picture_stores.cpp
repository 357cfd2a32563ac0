/*
 * Lays out the two picture stores and adds both to the catalog. Each store is a screen flagged
 * never shown whose picture elements hold named images. Other code reaches them through the form18
 * and form33 references and copies their pictures into campaign fields.
 */
#include "campaign/picture_stores.h"

namespace zerathon::campaign {
namespace {

// Fifteen pictures in four rows at hand-placed positions. Picture4 is given an empty picture name,
// so copying it leaves a field empty.
ScreenLayout SectorPictureStore() {
  ScreenLayout s{.id = Form18, .width = 694, .height = 703, .placement = Placement::SystemDefault};
  // The store is never displayed; it serves only as a source of pictures.
  s.never_shown = true;
  s.elements = {
      MakePicture(form18::Picture1, {0, 0, 153, 97}, "plan_halcyon"),
      MakePicture(form18::Picture2, {153, 0, 177, 89}, "plan_sentinel"),
      MakePicture(form18::Picture3, {330, 0, 177, 81}, "plan_zenith"),
      MakePicture("Picture15", {507, 0, 153, 113}, "store_planet_edge"),
      MakePicture(form18::Picture4, {0, 113, 241, 185}, ""),
      MakePicture(form18::Picture5, {241, 113, 201, 161}, "sector_sol"),
      MakePicture(form18::Picture6, {442, 113, 169, 153}, "sector_station"),
      MakePicture("Picture7", {0, 298, 161, 121}, "store_star_flare"),
      MakePicture("Picture8", {161, 298, 169, 161}, "store_dust_pillar"),
      MakePicture("Picture9", {330, 298, 169, 153}, "store_violet_nebula"),
      MakePicture(form18::Picture10, {499, 298, 161, 129}, "sector_asteroids"),
      MakePicture(form18::Picture11, {0, 459, 169, 153}, "sector_lakeside_city"),
      MakePicture("Picture12", {169, 459, 153, 153}, "store_domed_city"),
      MakePicture(form18::Picture13, {322, 459, 169, 153}, "sector_pale_city"),
      MakePicture(form18::Picture14, {491, 459, 153, 153}, "sector_grey_planet"),
  };
  return s;
}

ScreenLayout PortraitPictureStore() {
  ScreenLayout s{.id = Form33, .width = 682, .height = 563, .placement = Placement::SystemDefault};
  s.never_shown = true;
  // Eleven space scenes in three rows of 137x137 boxes, then nine portraits of 65x65.
  auto scene = [](const ElementName& name, int index, std::string_view picture) {
    // Four scenes per row on a 160 by 144 pitch. Index 7, the ion storm, lands at column 3, row 1,
    // which is x 488, y 152.
    return MakePicture(name, {8 + 160 * (index % 4), 8 + 144 * (index / 4), 137, 137}, picture);
  };
  auto portrait = [](const ElementName& name, int index, std::string_view picture) {
    // Portraits sit in one row below the scenes, 72 pixels apart. Index 8 starts at x 584 and ends
    // at 649, inside the 682-wide store.
    return MakePicture(name, {8 + 72 * index, 440, 65, 65}, picture);
  };
  s.elements = {
      scene("Picture1", 0, "deep_ring_nebula"),
      scene("Picture2", 1, "deep_spiral_galaxy"),
      scene("Picture3", 2, "deep_colliding_galaxies"),
      scene("Picture4", 3, "deep_orange_nebula"),
      scene("Picture5", 4, "deep_edge_on_galaxy"),
      scene("Picture6", 5, "deep_angled_galaxy"),
      scene("Picture7", 6, "deep_white_burst"),
      scene(form33::Picture8, 7, "sector_ion_storm"),
      scene("Picture9", 8, "deep_cratered_moon"),
      scene("Picture10", 9, "deep_gas_bands"),
      scene("Picture11", 10, "deep_blue_star"),
      portrait("Picture12", 0, "portrait_admiral"),
      portrait("Picture13", 1, "portrait_tactical"),
      portrait("Picture14", 2, "portrait_comms"),
      portrait("Picture15", 3, "portrait_bearded"),
      portrait("Picture16", 4, "portrait_young_officer"),
      portrait("Picture17", 5, "portrait_science"),
      portrait("Picture18", 6, "portrait_red_uniform"),
      portrait("Picture19", 7, "portrait_fair_woman"),
      portrait("Picture20", 8, "portrait_grey_alien"),
  };
  return s;
}

}  // namespace

// Registers both stores so that code copying from form18 and form33 finds their layouts in the
// catalog.
void AddPictureStores(ScreenCatalog& catalog) {
  catalog.Add(SectorPictureStore());
  catalog.Add(PortraitPictureStore());
}

}  // namespace zerathon::campaign
