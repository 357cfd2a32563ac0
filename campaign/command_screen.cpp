/*
 * Lays out the command screen Form5, whose elements are the campaign's fields, and registers it in
 * the screen catalogue together with three related screens. CommandScreen fills one display-sized
 * ScreenLayout from four helpers in a fixed order: the ship panel on the left, the sector map, the
 * report panel along the bottom and the menu column on the right. Click handlers are attached
 * while the layout is built. Some come in through ShipCommands and the save path, others are the
 * campaign's sector and movement handlers, and two only show a confirmation screen. The starting
 * captions None, N/A and Nothing equal the absent-value markers that ResetCampaign writes.
 */
#include "campaign/command_screen.h"

#include "campaign/campaign_state.h"
#include "campaign/game_fonts.h"
#include "campaign/save_file.h"
#include "campaign/sector_actions.h"
#include "campaign/sector_catalog.h"
#include "campaign/sector_map.h"
#include "campaign/ship_movement.h"
#include "framework/screen_manager.h"

namespace zerathon::campaign {
namespace {

using colors::kBlue;
using colors::kGreen;
using colors::kRed;
using colors::kWhite;

// The command screen computes nothing: its commands hand the click to their owners.
void ShowReturnToMenuConfirmation(ScreenManager& s) { s.Show(Form29); }
// Quit Game only shows Form2; nothing in the campaign changes here.
void ShowExitConfirmation(ScreenManager& s) { s.Show(Form2); }

// The command screen's text sizes: the panels, the small print and the menu.
constexpr FontStyle kPanelFont = Vorunda(20.25);
// Used for the ship panel's small print and for the cargo bay's "contains" caption and contents.
constexpr FontStyle kSmallFont = Vorunda(14.25);
// Only the Menu helper uses this size.
constexpr FontStyle kMenuFont = Vorunda(26.25);

// A left-aligned small-print label, white and without a handler unless one is given.
ElementDef Small(const ElementName& name, Rect box, std::string_view text, Color colour = kWhite,
                  Handler on_click = nullptr) {
  return MakeLabel(name, box, kSmallFont, colour, text, Align::Left, on_click);
}

// A centred menu-size label, blue unless told otherwise; Quit to Main Menu, Quit Game and Save
// Game pass handlers, the rest pass none.
ElementDef Menu(const ElementName& name, Rect box, std::string_view text, Color colour = kBlue,
                 Handler on_click = nullptr) {
  return MakeLabel(name, box, kMenuFont, colour, text, Align::Centre, on_click);
}

// The left column holds panel captions with empty Player and Credits fields, the starship picture
// and strengths, and the ship and sector commands. Only the starship button, Repair and Refit take
// handlers from ship_commands; the others are fixed here, and both Cede labels share OnCedeSector.
void AddShipPanel(std::vector<ElementDef>& e, const ShipCommands& ship_commands) {
  // Panel-size white labels with MakeLabel's default alignment and no handler.
  const auto panel = [](const ElementName& name, Rect box, std::string_view text) {
    return MakeLabel(name, box, kPanelFont, kWhite, text);
  };
  e.insert(e.end(), {
      MakeFrame("Shape5", {8, 8, 209, 753}),
      MakePicture(form5::Picture5, {48, 16, 129, 137}, "player_emblem"),
      panel("Label1", {24, 160, 153, 25}, "Player:"),
      panel(PlayerName, {40, 184, 153, 25}, ""),
      panel("Label2", {24, 216, 153, 25}, "Credits:"),
      panel(Credits, {40, 240, 153, 25}, ""),
      panel("Label3", {24, 272, 153, 25}, "Starship:"),
      MakePicture(StarshipButton, {16, 296, 17, 25}, "starship_button", ship_commands.starship_button),
      panel(StarshipClass, {40, 296, 169, 25}, "None"),
      MakePicture(StarshipPicture, {16, 320, 193, 105}, ""),
      Small("Label44", {32, 424, 57, 17}, "Blasters:"),
      Small("Label30", {48, 440, 65, 17}, "Strength:"),
      Small(BlasterStrength, {112, 440, 33, 17}, "N/A"),
      Small("Label46", {32, 456, 121, 17}, "Fusion Torpedoes:"),
      Small("Label31", {48, 472, 65, 17}, "Strength:"),
      Small(TorpedoStrength, {112, 472, 33, 17}, "N/A"),
      Small("Label49", {32, 488, 73, 17}, "Shields:"),
      Small(ShieldStrength, {48, 504, 33, 17}, "N/A"),
      Small(MoveShipCommand, {32, 528, 65, 17}, "Move Ship", kWhite, OnMoveShip),
      Small(RepairShipCommand, {32, 544, 73, 17}, "Repair Ship", kWhite, ship_commands.repair),
      Small(RefitShipCommand, {32, 560, 65, 17}, "Refit Ship", kWhite, ship_commands.refit),
      Small("Label51", {32, 584, 105, 17}, "Current Location:"),
      Small(CurrentLocation, {144, 584, 33, 17}, "N/A"),
      MakeLine("Line1", {8, 608}, {216, 608}),
      Small("Label57", {16, 616, 105, 17}, "Sector Options:"),
      Small(ScanSectorCommand, {32, 640, 161, 17}, "Scan and Research Sector", kBlue, OnScanSector),
      Small("Label59", {32, 656, 89, 17}, "Attack Sector", kBlue),
      Small("Label58", {32, 672, 81, 17}, "Claim Sector", kBlue),
      Small("Label63", {32, 688, 97, 17}, "Cede Sector To:", kBlue),
      Small(CedeToVorraksCommand, {136, 688, 57, 17}, "Vorraks", kRed, OnCedeSector),
      Small(CedeToSelvanisCommand, {136, 704, 57, 17}, "Selvanis", kGreen, OnCedeSector),
      Small(RaidSectorCommand, {32, 720, 73, 17}, "Raid Sector", kBlue, OnRaidSector),
      Small(CommunicateCommand, {32, 736, 153, 17}, "Communicate with Sector", kBlue, OnCommunicate),
  });
}

// Squares first, so that every code label lies over its square.
void AddSectorMap(std::vector<ElementDef>& e) {
  // Each square's box comes from SquareBox of its sector's column and row, and the code labels
  // below use CodeLabelBox of the same cell.
  for (const MapSector& sector : SectorMap()) {
    e.push_back(MakeFilledRect(sector.square, SquareBox(sector.column, sector.row), kBlue,
                               sector.starting_colour));
  }
  for (const MapSector& sector : SectorMap()) {
    ElementDef label = MakeLabel(sector.code_label, CodeLabelBox(sector.column, sector.row),
                                  kPanelFont, kWhite, sector.code);
    // The label's background starts as its square's starting colour, so at the start the label's
    // box shows the same colour as its square.
    label.back = sector.starting_colour;
    e.push_back(label);
  }
}

void AddReportPanel(std::vector<ElementDef>& e) {
  // The info, science and tactical texts start as the home sector's; ResetCampaign also passes
  // HomeSector() to WriteSectorReports.
  const SectorEntry& home = HomeSector();
  e.insert(e.end(), {
      MakeFrame("Shape27", {224, 576, 497, 185}),
      MakeLabel("Label40", {232, 584, 369, 25}, kPanelFont, kWhite, "Information on current sector:"),
      MakePicture(SectorPicture, {232, 608, 153, 145}, "sector_sol"),
      Small(SectorInfoText, {392, 608, 321, 145}, home.info),
      MakeFrame("Shape28", {728, 576, 289, 185}),
      Small("Label52", {736, 584, 105, 17}, "Science Officer:"),
      Small(ScienceReport, {736, 608, 273, 57}, home.science),
      Small("Label54", {736, 672, 113, 17}, "Tactical Officer:"),
      Small(TacticalReport, {736, 696, 273, 57}, home.tactical),
  });
}

// The right column holds the game commands, the cargo bay and the research points. SavesGameTo is
// called here, when the layout is built, with the save path CommandScreen was given.
void AddMenuColumn(std::vector<ElementDef>& e, const std::optional<std::filesystem::path>& save_file) {
  e.insert(e.end(), {
      MakeFrame("Shape1", {872, 8, 145, 561}),
      Menu(QuitToMainMenuCommand, {880, 16, 129, 57}, "Quit to Main Menu", kBlue, ShowReturnToMenuConfirmation),
      Menu(QuitGameCommand, {880, 88, 129, 33}, "Quit Game", kBlue, ShowExitConfirmation),
      Menu("Label35", {880, 128, 129, 33}, "Load Game"),
      Menu(SaveGameCommand, {880, 168, 129, 33}, "Save Game", kBlue, SavesGameTo(save_file)),
      Menu("Label37", {880, 208, 129, 33}, "Help"),
      MakeLine("Line3", {872, 248}, {1016, 248}),
      Menu("Label38", {880, 256, 129, 33}, "Cargo Bay", kWhite),
      MakeLabel("Label39", {880, 288, 129, 17}, kSmallFont, kWhite, "contains", Align::Centre),
      MakePicture(CargoPicture, {894, 320, 113, 65}, "cargo_empty"),
      MakeLabel(CargoBayContents, {880, 408, 129, 33}, kSmallFont, kWhite, "Nothing", Align::Centre),
      MakeLine("Line2", {872, 448}, {1016, 448}),
      Menu("Label66", {885, 456, 129, 57}, "Research Points", kWhite),
      Menu(ResearchPoints, {882, 528, 129, 33}, "50"),
  });
}

}  // namespace

ScreenLayout CommandScreen(const ShipCommands& ship_commands, const std::optional<std::filesystem::path>& save_file) {
  // Elements are appended in helper order, so the layout lists the ship panel first and the menu
  // column last.
  ScreenLayout s{.id = Form5, .width = kDisplayWidth, .height = kDisplayHeight};
  AddShipPanel(s.elements, ship_commands);
  AddSectorMap(s.elements);
  AddReportPanel(s.elements);
  AddMenuColumn(s.elements, save_file);
  return s;
}

void AddCommandScreens(ScreenCatalog& catalog, const ShipCommands& ship_commands,
                       const std::optional<std::filesystem::path>& save_file) {
  // The command screen goes in first, then the return-to-menu confirmation, the game-over screen
  // and the save-failed notice.
  catalog.Add(CommandScreen(ship_commands, save_file));
  catalog.Add(ReturnToMenuConfirmation());
  catalog.Add(GameOverScreen());
  catalog.Add(SaveFailedNoticeScreen());
}

}  // namespace zerathon::campaign
