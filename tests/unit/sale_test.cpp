/*
 * Tests for selling a ship through the StarshipCampaign fixture. A sale refunds the ship's credit
 * price but not the research points spent on it, and sets the ship fields back to "None" or "N/A".
 * It leaves the sector report panel as it was at the sale. Form8 is the confirmation screen, and
 * ConfirmSaleButton reads the campaign fields at the moment it is clicked.
 */
#include <string>
#include <string_view>

#include "campaign/campaign_state.h"
#include "economy/refit.h"
#include "tests/unit/starship_test_support.h"

namespace zerathon::testing {
namespace {

class StarshipSale : public StarshipCampaign {
 protected:
  void SetUp() override { StartCampaign(); }

  // This is the state that a sale must leave: no class, "N/A" strengths and location, and an empty
  // ship picture name.
  void ExpectNoShip() {
    EXPECT_EQ(Field(campaign::StarshipClass), "None");
    EXPECT_EQ(Field(campaign::ShieldStrength), "N/A");
    EXPECT_EQ(Field(campaign::TorpedoStrength), "N/A");
    EXPECT_EQ(Field(campaign::BlasterStrength), "N/A");
    EXPECT_EQ(Field(campaign::CurrentLocation), "N/A");
    EXPECT_EQ(PictureName(campaign::StarshipPicture), "");
  }
};

TEST_F(StarshipSale, EveryClassIsRefundedItsFullCreditPriceButNoResearchPoints) {
  struct Case {
    ElementRef buy;
    std::string_view research_after;
  };
  Set(campaign::ResearchPoints, "400");
  // Research points are not refunded, so they fall across the cases: 400 becomes 350 after the
  // Label3 ship, then 250 after Label1, then 100 after Label8. Credits come back to 5000 after
  // each sale.
  const Case cases[] = {{economy::form7::Label3, "350"}, {economy::form7::Label1, "250"}, {economy::form7::Label8, "100"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.buy.element));
    Buy(c.buy);
    Sell();
    EXPECT_FALSE(Visible(Form8));
    EXPECT_EQ(Field(campaign::Credits), "5000");
    EXPECT_EQ(Field(campaign::ResearchPoints), c.research_after);
    ExpectNoShip();
  }
}

// Points run 1000, then 900 after buying the Label1 ship, 700 after a torpedo upgrade and 650
// after a shield upgrade. The refit adds nothing to the 5000 credits that the sale returns.
TEST_F(StarshipSale, ARefitShipFetchesNoMoreThanItsPrice) {
  Set(campaign::ResearchPoints, "1000");
  Buy(economy::form7::Label1);
  Click(campaign::RefitShipCommand);
  Click(economy::form20::Label11);
  Click(economy::form20::Label13);
  Sell();
  EXPECT_EQ(Field(campaign::Credits), "5000");
  EXPECT_EQ(Field(campaign::ResearchPoints), "650");
}

// The report panel keeps describing the sector of the sale; the next ship stands in A5.
TEST_F(StarshipSale, ASaleInB4LeavesThePanelOnB4AndTheNextShipStandsInA5) {
  Buy(economy::form7::Label3);
  MoveTo("B4");
  // The report texts are captured in B4 so they can be compared after the sale and again after the
  // next purchase.
  const std::string info = Field(campaign::SectorInfoText);
  const std::string science = Field(campaign::ScienceReport);
  const std::string tactical = Field(campaign::TacticalReport);
  Sell();
  ExpectNoShip();
  EXPECT_EQ(Field(campaign::SectorInfoText), info);
  EXPECT_EQ(Field(campaign::ScienceReport), science);
  EXPECT_EQ(Field(campaign::TacticalReport), tactical);
  EXPECT_EQ(PictureName(campaign::SectorPicture), "sector_lakeside_city");
  EXPECT_EQ(Field(campaign::CargoBayContents), "Nothing");

  // A new ship is placed in A5, yet the panel still shows the B4 texts and picture.
  Buy(economy::form7::Label8);
  EXPECT_EQ(Field(campaign::CurrentLocation), "A5");
  EXPECT_EQ(Field(campaign::SectorInfoText), info);
  EXPECT_EQ(Field(campaign::ScienceReport), science);
  EXPECT_EQ(Field(campaign::TacticalReport), tactical);
  EXPECT_EQ(PictureName(campaign::SectorPicture), "sector_lakeside_city");
}

TEST_F(StarshipSale, TheBackButtonChangesNothing) {
  Buy(economy::form7::Label3);
  const auto before = CampaignFields();
  // StarshipButton opens the Form8 confirmation, and KeepShipButton closes it with no field
  // changed.
  Click(campaign::StarshipButton);
  Click(economy::KeepShipButton);
  EXPECT_FALSE(Visible(Form8));
  EXPECT_EQ(CampaignFields(), before);
}

// The confirmation acts on what the fields hold when it is clicked.
TEST_F(StarshipSale, AConfirmationLeftOpenActsOnTheFieldsAsTheyAreNow) {
  Buy(economy::form7::Label3);
  Click(campaign::StarshipButton);
  Set(campaign::StarshipClass, "None");  // as after a campaign reset
  const auto without_ship = CampaignFields();
  // With the class already "None", confirming only closes Form8.
  Click(economy::ConfirmSaleButton);
  EXPECT_FALSE(Visible(Form8));
  EXPECT_EQ(CampaignFields(), without_ship);

  // Credits that hold no number: the ship is kept rather than sold without a refund.
  Set(campaign::StarshipClass, "Halcyon Class");
  Set(campaign::Credits, "");
  const auto no_credits = CampaignFields();
  // The first confirmation closed Form8, so it is shown again to test the empty credits.
  screens.Show(Form8);
  Click(economy::ConfirmSaleButton);
  EXPECT_FALSE(Visible(Form8));
  EXPECT_EQ(CampaignFields(), no_credits);
}

}  // namespace
}  // namespace zerathon::testing
