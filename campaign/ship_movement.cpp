#include "campaign/ship_movement.h"

#include <string>

#include "campaign/campaign_state.h"
#include "campaign/game_fonts.h"
#include "campaign/notice_layout.h"
#include "campaign/sector_catalog.h"

namespace zerathon::campaign {
namespace {

using colors::kWhite;

// Applies the typed sector to the campaign. Anything that is not exactly one of the
// catalogue's codes is ignored and the prompt stays open with its text.
void MoveToTypedSector(ScreenManager& screens) {
  const std::string typed = screens.Text(DestinationEntry);
  const SectorEntry* entry = FindSector(typed);
  if (entry == nullptr) return;
  if (entry->shield_loss_on_arrival != 0) {
    // Without a number in the field (the ship was sold while the prompt stayed open)
    // there is nothing to subtract from; the ship still arrives.
    AddToNumber(screens, ShieldStrength, -entry->shield_loss_on_arrival);
  }
  screens.SetCaption(CurrentLocation, entry->code);
  WriteSectorReports(screens, *entry);
  CopySectorPicture(screens, *entry);
  screens.Hide(Form14);  // the entry keeps the typed code for the next move
}

ScreenLayout DestinationPrompt() {
  ScreenLayout s{.id = Form14, .width = 304, .height = 185};
  s.elements = {
      MakeFrame("Shape1", {8, 8, 289, 169}),
      MakeLabel("Label1", {40, 24, 225, 49}, Vorunda(48), kWhite, "Destination", Align::Centre),
      MakeFrame("Shape2", {72, 80, 169, 49}),
      MakeTextEntry(form14::Text1, {80, 88, 153, 33}, Vorunda(27.75)),
      MakePicture(form14::Picture2, {83, 136, 65, 33}, "check_mark", MoveToTypedSector),
      MakePicture(form14::Picture1, {155, 136, 65, 33}, "no_entry", Hides(Form14)),
  };
  s.focus_order = {form14::Text1, form14::Picture2, form14::Picture1};
  return s;
}

ScreenLayout NoShipToMoveNotice() {
  return NoticeLayout({.id = Form15, .width = 338, .height = 153,
                       .frame = {8, 8, 321, 137}, .message = {40, 24, 249, 65}, .points = 27.75,
                       .text = "No starship available to be moved",
                       .confirm_at = {136, 104}, .button = form15::Picture2, .on_confirm = Hides(Form15)});
}

}  // namespace

void AddMovementScreens(ScreenCatalog& catalog) {
  catalog.Add(DestinationPrompt());
  catalog.Add(NoShipToMoveNotice());
}

void OnMoveShip(ScreenManager& screens) {
  if (screens.Caption(StarshipClass) == kNoStarship) {
    screens.Show(Form15);
  } else {
    screens.Show(Form14);
  }
}

}  // namespace zerathon::campaign
