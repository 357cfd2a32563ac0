/*
 * Lays out the refit screen Form20 and its two notices, and decides which of them "Refit Ship"
 * opens. OnRefitShip checks three cases in turn: with no ship it shows Form32; with enough
 * research points for the cheapest upgrade it shows Form20; otherwise it shows Form6. On Form20,
 * each "Upgrade" label calls BuyUpgrade with its own row of the upgrade table. The same table also
 * supplies the column's caption and price text, so a cost appears only once.
 */
#include "economy/refit.h"

#include <cmath>
#include <optional>
#include <span>
#include <string>

#include "campaign/campaign_state.h"
#include "campaign/game_fonts.h"
#include "campaign/notice_layout.h"
#include "campaign/number_text.h"
#include "economy/affordability.h"
#include "economy/economy_screens.h"
#include "economy/price_caption.h"
#include "economy/refit_upgrades.h"
#include "framework/screen_manager.h"

namespace zerathon::economy {
namespace {

using colors::kBlue;
using colors::kWhite;

// Charges the upgrade's research points and raises its strength. The refit screen can
// stay open while the ship is sold, so the strength is read before anything is
// charged: without a number there, nothing is charged and nothing changes.
void BuyUpgrade(ScreenManager& screens, const UpgradeRow& upgrade) {
  // Each upgrade is tested against its own cost, even though the screen only opened once the
  // cheapest cost was affordable. For example, with cost 200 and 199 research points, 199 > 199
  // fails and Form6 opens over the refit screen, which stays open.
  if (!CanPay(screens, campaign::ResearchPoints, upgrade.cost)) {
    screens.Show(Form6);
    return;
  }
  const std::optional<double> strength = campaign::ReadNumber(screens, upgrade.strength);
  // If adding the raise would give an infinite strength, nothing is charged or written.
  if (!strength || !std::isfinite(*strength + upgrade.raise)) return;
  campaign::AddToNumber(screens, campaign::ResearchPoints, -upgrade.cost);
  // The strength is written back as number text. For example, TorpedoStrength "45" with a raise of
  // 5 becomes "50".
  screens.SetCaption(upgrade.strength, campaign::FormatNumberText(*strength + upgrade.raise));
}

ElementDef RefitText(const ElementName& name, Rect box, std::string_view text) {
  return MakeLabel(name, box, Vorunda(20.25), kWhite, text, Align::Centre);
}

// "Fusion Torpedoes +5 Damage": what an upgrade raises and by how much.
std::string UpgradeCaption(const UpgradeRow& row) {
  // For the blaster row this gives "Blasters +3 Damage".
  return std::string(row.weapon) + " +" + campaign::FormatNumberText(row.raise) + " " + std::string(row.gain);
}

// The texts above one "Upgrade" label, the price written from the upgrade table.
void AddUpgradeColumn(ScreenLayout& s, const UpgradeRow& row, PlacedText what, PlacedText cost, PlacedText price,
                      Rect upgrade) {
  // The built captions go through s.Keep, so the layout holds the text the labels refer to instead
  // of a temporary string. The handler captures `row` by reference, and the rows passed in come
  // from the static upgrade table, so they outlive the layout.
  s.elements.insert(s.elements.end(),
                    {RefitText(what.name, what.box, s.Keep(UpgradeCaption(row))), RefitText(cost.name, cost.box, "Cost:"),
                     RefitText(price.name, price.box, s.Keep(PriceCaption(row.cost, kResearchPointsUnit))),
                     MakeLabel(row.label, upgrade, Vorunda(20.25), kBlue, "Upgrade", Align::Centre,
                               [&row](ScreenManager& screens) { BuyUpgrade(screens, row); })});
}

ScreenLayout RefitScreen() {
  ScreenLayout s{.id = Form20, .width = 656, .height = 433};
  s.elements = {
      MakeFrame("Shape1", {8, 8, 641, 417}),
      MakeLabel("Label3", {86, 24, 489, 41}, Vorunda(27.75), kWhite, "Please select an upgrade to your vessel."),
      MakePicture("Picture1", {85, 80, 137, 97}, "refit_torpedo"),
      MakePicture("Picture2", {257, 80, 137, 97}, "refit_blaster"),
      MakePicture("Picture3", {431, 80, 137, 97}, "refit_shield"),
  };
  // Columns 0, 1 and 2 match the pictures from left to right (torpedo, blaster, shield) because
  // the table keeps that order.
  const std::span<const UpgradeRow> upgrades = Upgrades();
  AddUpgradeColumn(s, upgrades[0], {form20::Label1, {70, 208, 161, 49}}, {"Label2", {67, 264, 161, 25}},
                      {form20::Label4, {83, 288, 121, 49}}, {107, 344, 81, 25});
  AddUpgradeColumn(s, upgrades[1], {form20::Label5, {271, 208, 113, 49}}, {"Label6", {249, 264, 161, 25}},
                      {form20::Label7, {267, 288, 121, 49}}, {291, 344, 81, 25});
  AddUpgradeColumn(s, upgrades[2], {form20::Label8, {443, 208, 121, 49}}, {"Label9", {427, 264, 161, 25}},
                      {form20::Label10, {446, 288, 121, 49}}, {467, 344, 81, 25});
  // The no entry picture hides only Form20. A notice opened from it stays as it is.
  s.elements.push_back(
      MakePicture(form20::Picture4, {300, 384, 65, 33}, "no_entry", Hides(Form20)));
  return s;
}

ScreenLayout ResearchShortfallNotice() {
  // Unlike Form32, this notice asks for system default placement.
  return NoticeLayout({.id = Form6, .width = 376, .height = 145,
                       .frame = {8, 8, 361, 129}, .message = {39, 16, 297, 73}, .points = 27.75,
                       .text = "You do not have enough research points to refit",
                       .confirm_at = {155, 96}, .button = form6::Picture1, .on_confirm = Hides(Form6),
                       .placement = Placement::SystemDefault});
}

ScreenLayout NoShipToRefitNotice() {
  return NoticeLayout({.id = Form32, .width = 336, .height = 153,
                       .frame = {8, 8, 321, 137}, .message = {40, 24, 249, 65}, .points = 27.75,
                       .text = "No starship available to be refitted",
                       .confirm_at = {137, 104}, .button = form32::Picture2, .on_confirm = Hides(Form32)});
}

}  // namespace

void AddRefitScreens(ScreenCatalog& catalog) {
  catalog.Add(RefitScreen());
  catalog.Add(ResearchShortfallNotice());
  catalog.Add(NoShipToRefitNotice());
}

void OnRefitShip(ScreenManager& screens) {
  // The test is an exact text comparison with the no-starship caption. Any other text counts as a
  // ship.
  if (screens.Caption(campaign::StarshipClass) == campaign::kNoStarship) {
    screens.Show(Form32);
  } else if (CanPay(screens, campaign::ResearchPoints, CheapestUpgradeCost())) {
    screens.Show(Form20);
  } else {
    screens.Show(Form6);
  }
}

}  // namespace zerathon::economy
