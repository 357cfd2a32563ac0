#include "campaign/sector_map.h"

#include <array>
#include <string>

#include "campaign/campaign_state.h"
#include "campaign/sector_catalog.h"
#include "framework/screen_manager.h"

namespace zerathon::campaign {
namespace {

constexpr int kSide = 5;

// The squares' names by row (1 to 5) and column (A to E); their numbers follow no rule.
constexpr std::string_view kSquareNames[kSide][kSide] = {
    {"Shape2", "Shape3", "Shape4", "Shape37", "Shape6"},
    {"Shape7", "Shape8", "Shape13", "Shape19", "Shape23"},
    {"Shape9", "Shape11", "Shape14", "Shape20", "Shape25"},
    {"Shape10", "Shape12", "Shape17", "Shape21", "Shape24"},
    {"Shape15", "Shape16", "Shape18", "Shape22", "Shape26"},
};

constexpr Color R = kVorrakColour;
constexpr Color G = kSelvaniColour;
constexpr Color K = kNoOwnerColour;

// The aliens' sectors at the start, by row and column: the Vorraks hold the north, the
// Selvanis the east. The Accord holds only its home system, kHomeSector.
constexpr Color kAlienOwners[kSide][kSide] = {
    {R, R, R, R, R},
    {R, R, R, R, G},
    {K, R, R, G, G},
    {K, K, K, G, G},
    {K, K, K, K, G},
};

Color StartingOwner(std::string_view code, int column, int row) {
  return code == kHomeSector ? kAccordColour : kAlienOwners[row][column];
}

// The code labels are Label5 .. Label29, numbered column by column.
struct MapTable {
  std::array<std::string, kSide * kSide> codes;
  std::array<std::string, kSide * kSide> label_names;
  std::array<MapSector, kSide * kSide> sectors;

  MapTable() {
    for (int column = 0; column < kSide; ++column) {
      for (int row = 0; row < kSide; ++row) {
        const int i = column * kSide + row;
        codes[i] = std::string{static_cast<char>('A' + column), static_cast<char>('1' + row)};
        label_names[i] = "Label" + std::to_string(5 + i);
        sectors[i] = MapSector{codes[i],
                               column,
                               row,
                               ElementRef{Form5, kSquareNames[row][column]},
                               ElementRef{Form5, label_names[i]},
                               StartingOwner(codes[i], column, row)};
      }
    }
  }
};

const MapTable& Table() {
  static const MapTable table;
  return table;
}

}  // namespace

std::span<const MapSector> SectorMap() { return Table().sectors; }

const MapSector* FindMapSector(std::string_view code) {
  for (const MapSector& sector : SectorMap()) {
    if (sector.code == code) return &sector;
  }
  return nullptr;
}

void PaintSector(ScreenManager& screens, const MapSector& sector, Color owner) {
  screens.SetFillColor(sector.square, owner);
  screens.SetBackColor(sector.code_label, owner);
}

}  // namespace zerathon::campaign
