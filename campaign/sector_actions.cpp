/*
 * Lays out the notices for the sector actions and runs the command screen's sector actions. Each
 * handler reads the CurrentLocation caption and compares it with a sector code. Depending on the
 * result, it shows a screen, adds amounts to numeric fields or repaints the map.
 * AddSectorActionScreens registers the notices that these handlers show.
 */
#include "campaign/sector_actions.h"

#include "campaign/campaign_state.h"
#include "campaign/command_screen.h"
#include "campaign/game_fonts.h"
#include "campaign/linked_screens.h"
#include "campaign/notice_layout.h"
#include "campaign/raid_table.h"
#include "campaign/sector_catalog.h"
#include "campaign/sector_map.h"

namespace zerathon::campaign {
namespace {

// Compared as whole, case-sensitive text with the CurrentLocation caption, so it must match
// exactly the code the sector catalogue stores there.
constexpr std::string_view kIonStormSector = "C4";

ScreenLayout RegulationsNotice() {
  return NoticeLayout({.id = Form17, .width = 312, .height = 131,
                       .frame = {8, 8, 297, 113}, .message = {43, 16, 225, 57},
                       .text = "That is strictly against Armada regulations.",
                       .confirm_at = {123, 80}, .button = form17::Picture1,
                       .on_confirm = Hides(Form17)});
}

ScreenLayout NoShipToBombardNotice() {
  // Unlike the other notices here, this one asks for Placement::SystemDefault.
  return NoticeLayout({.id = Form19, .width = 312, .height = 161,
                       .frame = {8, 8, 297, 145}, .message = {45, 24, 225, 81},
                       .text = "You do not have a Starship to bombard the sector with!",
                       .confirm_at = {128, 112}, .button = form19::Picture1,
                       .on_confirm = Hides(Form19),
                       .placement = Placement::SystemDefault});
}

ScreenLayout RaidSuccessNotice() {
  return NoticeLayout({.id = Form25, .width = 280, .height = 121,
                       .frame = {8, 8, 265, 105}, .message = {16, 16, 249, 65}, .points = 36,
                       .text = "Raid succesful", .confirm_at = {107, 72}, .button = form25::Picture1,
                       .on_confirm = Hides(Form25)});
}

// Never shown: a raid cannot fail. Its frame keeps the margins of Form25.
ScreenLayout RaidFailureNotice() {
  return NoticeLayout({.id = Form26, .width = 280, .height = 111,
                       .frame = {8, 8, 265, 95}, .message = {16, 16, 249, 65}, .points = 32.25,
                       .text = "Raid unsuccesful", .confirm_at = {108, 64}, .button = form26::Picture1,
                       .on_confirm = Hides(Form26)});
}

// Never shown: there is no loading. Its check mark does nothing; its frame keeps
// the margins of Form19.
ScreenLayout LoadConfirmation() {
  // Built by hand rather than through NoticeLayout because it needs two buttons; only the no-entry
  // picture is given an action.
  ScreenLayout layout{.id = Form49, .width = 312, .height = 163};
  layout.elements = {
      MakeFrame("Shape1", {8, 8, 297, 147}),
      MakeLabel(form49::Label1, {21, 24, 273, 81}, Vorunda(21.75), colors::kWhite,
                "Are you sure you want to load the game you have saved?", Align::Centre),
      MakePicture(form49::Picture1, {87, 112, 65, 33}, "check_mark"),
      MakePicture(form49::Picture7, {159, 112, 65, 33}, "no_entry", Hides(Form49)),
  };
  return layout;
}

}  // namespace

// Adds all five layouts, including Form26 and Form49, which no handler in this file shows.
void AddSectorActionScreens(ScreenCatalog& catalog) {
  catalog.Add(RegulationsNotice());
  catalog.Add(NoShipToBombardNotice());
  catalog.Add(RaidSuccessNotice());
  catalog.Add(RaidFailureNotice());
  catalog.Add(LoadConfirmation());
}

void OnScanSector(ScreenManager& screens) {
  // The ion storm branch returns before the research gain, so scanning C4 opens Form36 and earns
  // nothing. Any other sector adds kScanResearchPoints, for example turning 12 into 17.
  if (screens.Caption(CurrentLocation) == kIonStormSector) {
    screens.Show(Form36);
    return;
  }
  // A research total that is no number stays as it is.
  AddToNumber(screens, ResearchPoints, kScanResearchPoints);
}

void OnCedeSector(ScreenManager& screens) {
  // The dereference needs no null check because the map builds every code from A1 to E5, A5 among
  // them. The home square is repainted in the no-owner colour before Form21 is shown.
  PaintSector(screens, *FindMapSector(kHomeSector), kNoOwnerColour);
  screens.Show(Form21);
}

void OnCommunicate(ScreenManager& screens) {
  // Any location other than A5 and C4 falls through both branches and shows nothing.
  const std::string& location = screens.Caption(CurrentLocation);
  if (location == kHomeSector) {
    screens.Show(Form12);
  } else if (location == kIonStormSector) {
    screens.Show(Form34);
  }
}

void OnRaidSector(ScreenManager& screens) {
  // A sector without a raid row returns here, so no field changes and no notice appears.
  const RaidRow* row = FindRaidRow(screens.Caption(CurrentLocation));
  if (row == nullptr) return;
  // Each gain goes only into a field that holds a number; the notice still follows.
  for (const RaidGain& gain : row->gains) AddToNumber(screens, gain.field, gain.amount);
  // A row may carry no notice, and then its gains are applied silently.
  if (row->notice) screens.Show(*row->notice);
}

}  // namespace zerathon::campaign
