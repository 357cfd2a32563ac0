#pragma once
// The sector map of the command screen: for each of the 25 sectors its square and
// code label on Form5, their place on the screen and the owner at the start. The
// owners are shown only by the fill colour of the square and its code label; the
// map is a display and takes no clicks.
#include <span>
#include <string_view>

#include "framework/color.h"
#include "framework/element_def.h"

namespace zerathon::campaign {

// Ownership colours.
inline constexpr Color kVorrakColour = colors::kRed;
inline constexpr Color kSelvaniColour = colors::kGreen;
inline constexpr Color kAccordColour = colors::kBlue;
inline constexpr Color kNoOwnerColour = colors::kBlack;

struct MapSector {
  std::string_view code;  // "A1" .. "E5"
  int column;             // A = 0 .. E = 4, left to right
  int row;                // 1 = 0 .. 5 = 4, top to bottom
  ElementRef square;      // Form5.ShapeN
  ElementRef code_label;  // Form5.LabelN
  Color starting_colour;  // the owner when the command screen is created
};

// The 25 sectors, column by column: A1 .. A5, B1 .. E5.
std::span<const MapSector> SectorMap();

// The map sector with exactly this code, or nullptr.
const MapSector* FindMapSector(std::string_view code);

// Where the square and the code label of a sector are drawn.
constexpr Rect SquareBox(int column, int row) { return {224 + 128 * column, 8 + 112 * row, 129, 113}; }
constexpr Rect CodeLabelBox(int column, int row) { return {280 + 128 * column, 88 + 112 * row, 25, 25}; }

// Paints a sector's square and code label in an owner's colour.
void PaintSector(ScreenManager& screens, const MapSector& sector, Color owner);

}  // namespace zerathon::campaign
