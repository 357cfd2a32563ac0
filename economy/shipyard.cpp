/*
 * Lays out the shipyard Form7 and its two notices, and carries out a purchase. OnStarshipButton
 * opens the shipyard when the slot is empty and the sale confirmation Form8 when it is not. Each
 * "Buy" label calls Purchase with its row of the class table. Purchase tests credits first, then
 * the slot, and writes the ship's fields only when both pass. Each outcome hides Form7. The class
 * table also supplies the shipyard's column captions and prices.
 */
#include "economy/shipyard.h"

#include <optional>
#include <span>

#include "campaign/campaign_state.h"
#include "campaign/game_fonts.h"
#include "campaign/notice_layout.h"
#include "campaign/number_text.h"
#include "campaign/sector_catalog.h"
#include "economy/affordability.h"
#include "economy/economy_screens.h"
#include "economy/price_caption.h"
#include "economy/starship_classes.h"
#include "economy/starship_sale.h"
#include "framework/screen_manager.h"

namespace zerathon::economy {
namespace {

using colors::kBlue;
using colors::kWhite;

// Buys one class: the credit test, then the slot test, then the ship's fields. Every
// attempt closes the shipyard. Credits that hold no number fail the credit test.
void Purchase(ScreenManager& screens, const ShipClassRow& ship) {
  // For the Halcyon Class at 1250, credits of 1249 fail, since 1249 > 1249 is false. The notice is
  // shown before the shipyard is hidden.
  if (!CanPay(screens, campaign::Credits, ship.credit_price)) {
    screens.Show(Form9);
    screens.Hide(Form7);
    return;
  }
  // The slot is checked only after credits, so a player who has a ship and too few credits sees
  // the credit notice.
  if (screens.Caption(campaign::StarshipClass) != campaign::kNoStarship) {
    screens.Hide(Form7);
    screens.Show(Form10);
    return;
  }
  // Both amounts are computed before anything is written, so research points that
  // hold no number leave the whole campaign as it was.
  const double credits = *campaign::ReadNumber(screens, campaign::Credits);
  // CanPay passed only if Credits read as a number, so the value read just before this line is
  // present.
  const std::optional<double> research = campaign::ReadNumber(screens, campaign::ResearchPoints);
  // If research points hold no number, the shipyard closes and no field has been written.
  if (!research) {
    screens.Hide(Form7);
    return;
  }
  screens.SetCaption(campaign::StarshipClass, ship.name);
  // For example, 2000 credits minus 1250 writes "750".
  screens.SetCaption(campaign::Credits, campaign::FormatNumberText(credits - ship.credit_price));
  // Research points are charged without any test, so 20 points minus the Halcyon Class's 50 writes
  // "-30".
  screens.SetCaption(campaign::ResearchPoints, campaign::FormatNumberText(*research - ship.research_price));
  // The ship always starts in the home sector, whatever the location caption held.
  screens.SetCaption(campaign::CurrentLocation, campaign::kHomeSector);
  // The starting strengths are copied as the table's text, without being parsed.
  screens.SetCaption(campaign::BlasterStrength, ship.blaster);
  screens.SetCaption(campaign::TorpedoStrength, ship.torpedo);
  screens.SetCaption(campaign::ShieldStrength, ship.shield);
  // The class's plan picture from the store becomes the ship picture.
  campaign::CopyPicture(screens, ship.plan_picture, campaign::StarshipPicture);
  screens.Hide(Form7);
}

// The notice's confirm closes both screens, so it works whichever of the two is still open.
void CloseCreditShortfall(ScreenManager& screens) {
  screens.Hide(Form7);
  screens.Hide(Form9);
}

ElementDef ShipyardText(const ElementName& name, Rect box, std::string_view text) {
  return MakeLabel(name, box, Vorunda(20.25), kWhite, text, Align::Centre);
}

// The texts under one class, written from the class table, and its "Buy" label.
void AddShipColumn(ScreenLayout& s, const ShipClassRow& ship, PlacedText class_name, PlacedText cost,
                   PlacedText credits, PlacedText research, Rect buy) {
  // The handler captures `ship` by reference. The rows passed in come from the static class table,
  // so they outlive the layout.
  s.elements.insert(
      s.elements.end(),
      {ShipyardText(class_name.name, class_name.box, ship.name), ShipyardText(cost.name, cost.box, "Cost:"),
       ShipyardText(credits.name, credits.box, s.Keep(PriceCaption(ship.credit_price, kCreditsUnit))),
       ShipyardText(research.name, research.box, s.Keep(PriceCaption(ship.research_price, kResearchPointsUnit))),
       MakeLabel(ship.buy_label, buy, Vorunda(20.25), kBlue, "Buy", Align::Centre,
                 [&ship](ScreenManager& screens) { Purchase(screens, ship); })});
}

ScreenLayout Shipyard() {
  ScreenLayout s{.id = Form7, .width = 746, .height = 440};
  s.elements = {
      MakeFrame("Shape1", {8, 8, 729, 425}),
      MakeLabel("Label7", {64, 24, 625, 33}, Vorunda(27.75), kWhite,
                "Please select the starship you wish to purchase.", Align::Centre),
      MakePicture("Picture6", {28, 88, 209, 113}, "shipyard_small"),
      MakePicture("Picture4", {268, 64, 169, 161}, "shipyard_medium"),
      MakePicture("Picture2", {460, 112, 257, 65}, "shipyard_large"),
  };
  // Columns 0, 1 and 2 are Halcyon, Sentinel and Zenith, which matches the small, medium and large
  // pictures from left to right.
  const std::span<const ShipClassRow> ships = StarshipClasses();
  AddShipColumn(s, ships[0], {form7::Label2, {52, 248, 185, 25}}, {"Label4", {52, 272, 185, 25}},
                   {form7::Label9, {88, 304, 121, 25}}, {form7::Label12, {60, 328, 177, 25}}, {129, 360, 33, 25});
  AddShipColumn(s, ships[1], {form7::Label10, {276, 248, 185, 25}}, {"Label11", {276, 272, 185, 25}},
                   {form7::Label13, {308, 304, 121, 25}}, {form7::Label14, {280, 328, 177, 25}}, {353, 360, 33, 25});
  AddShipColumn(s, ships[2], {form7::Label5, {500, 248, 185, 25}}, {"Label6", {500, 272, 185, 25}},
                   {form7::Label15, {540, 304, 121, 25}}, {form7::Label16, {512, 328, 177, 25}}, {584, 360, 33, 25});
  // The no entry picture hides only Form7.
  s.elements.push_back(
      MakePicture(form7::Picture7, {340, 392, 65, 33}, "no_entry", Hides(Form7)));
  return s;
}

ScreenLayout CreditShortfallNotice() {
  return NoticeLayout({.id = Form9, .width = 312, .height = 161,
                       .frame = {8, 8, 297, 145}, .message = {45, 24, 225, 81},
                       .text = "You do not have enough credits to make a purchase!",
                       .confirm_at = {128, 112}, .button = form9::Picture1,
                       .on_confirm = CloseCreditShortfall});
}

ScreenLayout OccupiedSlotNotice() {
  // Confirming hides only this notice, because Purchase has already hidden Form7.
  return NoticeLayout({.id = Form10, .width = 312, .height = 161,
                       .frame = {8, 8, 297, 145}, .message = {21, 24, 273, 81},
                       .text = "You already have a ship in the selected slot. Sell the ship then try again.",
                       .confirm_at = {128, 112}, .button = form10::Picture1,
                       .on_confirm = Hides(Form10)});
}

}  // namespace

void AddShipyardScreens(ScreenCatalog& catalog) {
  catalog.Add(Shipyard());
  catalog.Add(CreditShortfallNotice());
  catalog.Add(OccupiedSlotNotice());
}

// The test is an exact text comparison with the no-starship caption. Any other text opens the sale
// confirmation.
void OnStarshipButton(ScreenManager& screens) {
  if (screens.Caption(campaign::StarshipClass) == campaign::kNoStarship) {
    screens.Show(Form7);
  } else {
    screens.Show(Form8);
  }
}

}  // namespace zerathon::economy
