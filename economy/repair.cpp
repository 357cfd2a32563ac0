/*
 * Lays out the repair notice Form31 and the quote screen Form11, and handles "Repair Ship". With
 * no ship, OnRepairShip shows Form31. For a class the table marks as quoted, it writes the class
 * name and a shortfall amount onto Form11 without showing it. For any other class, or for text
 * that names no class, it does nothing. No credits are charged and no campaign field changes.
 */
#include "economy/repair.h"

#include <optional>
#include <string>

#include "campaign/campaign_state.h"
#include "campaign/game_fonts.h"
#include "campaign/notice_layout.h"
#include "campaign/number_text.h"
#include "economy/economy_screens.h"
#include "economy/starship_classes.h"
#include "framework/screen_manager.h"

namespace zerathon::economy {
namespace {

using colors::kWhite;

// Writes the quote onto Form11 without showing it; no campaign field changes. The
// quote is measured against the shields the class starts with, once they are a
// point or more below them.
void PrepareRepairQuote(ScreenManager& screens, const ShipClassRow& ship) {
  // The full shield value comes from the class row's text, for example "65" for the Halcyon Class.
  const std::optional<double> full = campaign::ParseNumberText(ship.shield);
  const std::optional<double> shields = campaign::ReadNumber(screens, campaign::ShieldStrength);
  // With full shields of 65, a strength of 64.5 passes 64.5 > 64 and gets no quote. A strength of
  // 60 gets a quote.
  if (!full || !shields || *shields > *full - 1) return;
  screens.SetCaption(QuotedClass, ship.name);
  // The quoted amount is the missing shield points: 65 - 60 writes "5".
  screens.SetCaption(QuotedAmount, campaign::FormatNumberText(*full - *shields));
}

ScreenLayout NoShipToRepairNotice() {
  return NoticeLayout({.id = Form31, .width = 336, .height = 153,
                       .frame = {8, 8, 321, 137}, .message = {40, 24, 249, 65}, .points = 27.75,
                       .text = "No starship available to be repaired",
                       .confirm_at = {140, 104}, .button = form31::Picture2, .on_confirm = Hides(Form31)});
}

// Never shown; its buttons have no actions.
ScreenLayout RepairQuote() {
  ScreenLayout s{.id = Form11, .width = 264, .height = 193};
  // Every line of the quote shares one font size and colour; only the name, box, text and
  // alignment vary.
  const auto line = [](const ElementName& name, Rect box, std::string_view text, Align align) {
    return MakeLabel(name, box, Vorunda(21.75), kWhite, text, align);
  };
  s.elements = {
      MakeFrame("Shape1", {8, 8, 249, 177}),
      line("Label1", {104, 16, 65, 25}, "Repair", Align::Left),
      line(form11::Label2, {17, 48, 233, 25}, "None", Align::Centre),
      line("Label3", {16, 80, 233, 25}, "Starship for", Align::Centre),
      line(form11::Label4, {69, 112, 49, 25}, "9999", Align::Centre),
      line("Label5", {128, 112, 73, 25}, "Credits", Align::Centre),
      MakePicture("Picture2", {64, 144, 65, 33}, "check_mark"),
      MakePicture("Picture1", {136, 144, 65, 33}, "no_entry"),
  };
  return s;
}

}  // namespace

void AddRepairScreens(ScreenCatalog& catalog) {
  catalog.Add(NoShipToRepairNotice());
  catalog.Add(RepairQuote());
}

void OnRepairShip(ScreenManager& screens) {
  const std::string ship = screens.Caption(campaign::StarshipClass);
  if (ship == campaign::kNoStarship) {
    screens.Show(Form31);
  } else if (const ShipClassRow* row = FindStarshipClass(ship); row != nullptr && row->repair_quoted) {
    PrepareRepairQuote(screens, *row);
  }
}

}  // namespace zerathon::economy
