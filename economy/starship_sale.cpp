#include "economy/starship_sale.h"

#include "campaign/campaign_state.h"
#include "campaign/game_fonts.h"
#include "campaign/notice_layout.h"
#include "campaign/picture_stores.h"
#include "economy/starship_classes.h"
#include "framework/screen_manager.h"

namespace zerathon::economy {
namespace {

using colors::kWhite;

// Refunds the owned class's credit price and empties the ship slot. The confirmation
// may have stayed open while the campaign changed, so it acts on what the fields hold
// now: with no ship nothing happens, and credits that hold no number keep the ship
// rather than lose the refund.
void SellStarship(ScreenManager& screens) {
  const ShipClassRow* ship = FindStarshipClass(screens.Caption(campaign::StarshipClass));
  if (ship != nullptr && campaign::AddToNumber(screens, campaign::Credits, ship->credit_price)) {
    screens.SetCaption(campaign::StarshipClass, campaign::kNoStarship);
    campaign::CopyPicture(screens, campaign::kEmptyStorePicture, campaign::StarshipPicture);
    screens.SetCaption(campaign::ShieldStrength, campaign::kNotAvailable);
    screens.SetCaption(campaign::TorpedoStrength, campaign::kNotAvailable);
    screens.SetCaption(campaign::BlasterStrength, campaign::kNotAvailable);
    screens.SetCaption(campaign::CurrentLocation, campaign::kNotAvailable);
  }
  screens.Hide(Form8);
}

ScreenLayout SaleConfirmation() {
  ScreenLayout s{.id = Form8, .width = 370, .height = 137};
  s.elements = {
      MakeFrame("Shape1", {8, 8, 353, 121}),
      MakeLabel("Label1", {32, 16, 305, 33}, Vorunda(21.75), kWhite, "Do you really want to sell the",
                Align::Centre),
      MakeLabel("Label3", {32, 48, 305, 33}, Vorunda(21.75), kWhite, "selected starship?", Align::Centre),
      MakePicture(form8::Picture1, {112, 88, 65, 33}, "check_mark", SellStarship),
      MakePicture(form8::Picture2, {192, 88, 65, 33}, "no_entry", Hides(Form8)),
  };
  return s;
}

}  // namespace

void AddSaleScreen(ScreenCatalog& catalog) { catalog.Add(SaleConfirmation()); }

}  // namespace zerathon::economy
