/*
 * Checks the shipyard of a running campaign against the starship class table: the three Buy
 * labels, the captions showing names and prices, and the tests each purchase must pass. A purchase
 * tests credits first, showing Form9 when they fall short, then whether a ship is already held,
 * showing Form10. Research points are charged but never compared with the price. A success closes
 * the shipyard and writes the class, strengths, location and plan picture into the campaign
 * fields. Tests that buy more than once sell in between, so the held-ship test does not refuse the
 * next purchase.
 */
#include <string>
#include <string_view>

#include "campaign/campaign_state.h"
#include "campaign/number_text.h"
#include "economy/starship_classes.h"
#include "tests/unit/starship_test_support.h"

namespace zerathon::testing {
namespace {

class Shipyard : public StarshipCampaign {
 protected:
  void SetUp() override { StartCampaign(); }
};

// The class table as a player meets it: each Buy label charges its class's prices and
// writes its starting strengths, location and plan picture.
TEST_F(Shipyard, EachBuyLabelBuysItsClassFromTheClassTable) {
  struct Case {
    ElementRef buy;
    std::string_view starting_credits;  // exactly the price
    std::string_view name, blaster, torpedo, shield, research_left, plan;
  };
  // Credits are set to exactly the price, so 0 is left. Research starts at 150, so what is left is
  // 150 minus the class's research price: 100 for Halcyon, 50 for Sentinel and 0 for Zenith.
  const Case cases[] = {
      {economy::form7::Label3, "1250", "Halcyon Class", "10", "25", "65", "100", "plan_halcyon"},
      {economy::form7::Label1, "1800", "Sentinel Class", "15", "35", "100", "50", "plan_sentinel"},
      {economy::form7::Label8, "2400", "Zenith Class", "20", "45", "140", "0", "plan_zenith"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    Set(campaign::Credits, c.starting_credits);
    Set(campaign::ResearchPoints, "150");
    Buy(c.buy);
    EXPECT_FALSE(Visible(Form7));
    EXPECT_EQ(Field(campaign::StarshipClass), c.name);
    EXPECT_EQ(Field(campaign::Credits), "0");
    EXPECT_EQ(Field(campaign::ResearchPoints), c.research_left);
    EXPECT_EQ(Field(campaign::CurrentLocation), "A5");
    EXPECT_EQ(Field(campaign::BlasterStrength), c.blaster);
    EXPECT_EQ(Field(campaign::TorpedoStrength), c.torpedo);
    EXPECT_EQ(Field(campaign::ShieldStrength), c.shield);
    EXPECT_EQ(PictureName(campaign::StarshipPicture), c.plan);
    // Selling frees the slot, so the next row's purchase is not refused for a ship already held.
    Sell();
  }
}

TEST_F(Shipyard, TheClassTableAgreesWithTheShipyardsCaptions) {
  const auto classes = economy::StarshipClasses();
  // The rows pair by index with the label arrays below, so the table's order must match them.
  ASSERT_EQ(classes.size(), 3u);
  using namespace economy::form7;
  const ElementRef name_labels[] = {Label2, Label10, Label5};
  const ElementRef price_labels[] = {Label9, Label13, Label15};
  const ElementRef research_labels[] = {Label12, Label14, Label16};
  for (std::size_t i = 0; i < classes.size(); ++i) {
    const economy::ShipClassRow& ship = classes[i];
    SCOPED_TRACE(std::string(ship.name));
    EXPECT_EQ(screens.Caption(name_labels[i]), ship.name);
    // Prices are formatted by FormatNumberText with the unit appended, so both the digits and
    // their grouping must agree with the caption.
    EXPECT_EQ(screens.Caption(price_labels[i]),
              campaign::FormatNumberText(ship.credit_price) + " Credits");
    EXPECT_EQ(screens.Caption(research_labels[i]),
              campaign::FormatNumberText(ship.research_price) + " Research Points");
    EXPECT_EQ(screens.Caption(ship.buy_label), "Buy");
    // Lookup by name returns the table's own row, as the pointer comparison shows.
    EXPECT_EQ(economy::FindStarshipClass(ship.name), &ship);
  }
  // Names must match exactly: a change of case, a trailing blank, a shortened name, None and the
  // empty string all find no class.
  for (std::string_view other : {"None", "halcyon class", "Halcyon Class ", "Halcyon", ""}) {
    EXPECT_EQ(economy::FindStarshipClass(other), nullptr) << other;
  }
}

// Credits must exceed the price minus one; anything less, or no number at all, shows
// the shortfall notice, closes the shipyard and changes nothing.
TEST_F(Shipyard, TheCreditTestDecidesEveryPurchase) {
  struct Case {
    std::string_view credits;
    ElementRef buy;
    std::string_view credits_after;  // empty when refused
  };
  // Worked against Halcyon's 1250: 1249 fails, but 1249.5 is above 1249 and leaves -0.5. "1,800"
  // reads as 1800 and buys Sentinel with 0 left, and 2000 buys Sentinel with 200 left but falls
  // short of Zenith's 2400.
  const Case cases[] = {
      {"1249", economy::form7::Label3, ""},     {"1249", economy::form7::Label1, ""},   {"1249", economy::form7::Label8, ""},
      {"1250", economy::form7::Label3, "0"},    {"1249.5", economy::form7::Label3, "-0.5"},
      {"2000", economy::form7::Label1, "200"}, {"2000", economy::form7::Label8, ""},     {"2400", economy::form7::Label8, "0"},
      {"1,800", economy::form7::Label1, "0"},  {"", economy::form7::Label3, ""},        {"N/A", economy::form7::Label3, ""},
      {"lots", economy::form7::Label3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.credits) + " for " + std::string(c.buy.element));
    Set(campaign::Credits, c.credits);
    // Taken after the credits are set, so a refusal must change nothing beyond them.
    const auto before = CampaignFields();
    Buy(c.buy);
    EXPECT_FALSE(Visible(Form7));
    if (c.credits_after.empty()) {
      EXPECT_TRUE(Visible(Form9));
      EXPECT_EQ(CampaignFields(), before);
      Click(economy::form9::Picture1);
      EXPECT_FALSE(Visible(Form9));
      EXPECT_FALSE(Visible(Form7));
    } else {
      EXPECT_FALSE(Visible(Form9));
      EXPECT_EQ(Field(campaign::Credits), c.credits_after);
      // Sold so that the held-ship test does not refuse the next case.
      Sell();
    }
  }
}

TEST_F(Shipyard, ResearchPointsAreChargedButNeverTested) {
  ASSERT_EQ(Field(campaign::ResearchPoints), "50");  // the first campaign's start
  Buy(economy::form7::Label1);
  EXPECT_EQ(Field(campaign::StarshipClass), "Sentinel Class");
  // Research points of 50 minus Sentinel's 100 give -50 with no refusal, and 3200 credits left
  // means the campaign began with 5000.
  EXPECT_EQ(Field(campaign::ResearchPoints), "-50");
  EXPECT_EQ(Field(campaign::Credits), "3200");
}

TEST_F(Shipyard, ResearchPointsWithoutANumberLeaveTheCampaignUnchanged) {
  // A research value that is no number stops the purchase quietly: the shipyard closes, no notice
  // opens, and no field changes, credits included.
  Set(campaign::ResearchPoints, "N/A");
  const auto before = CampaignFields();
  Buy(economy::form7::Label3);
  EXPECT_EQ(CampaignFields(), before);
  EXPECT_FALSE(Visible(Form7));
  EXPECT_FALSE(Visible(Form9));
  EXPECT_FALSE(Visible(Form10));
}

TEST_F(Shipyard, WithAShipTheButtonOffersTheSaleAndTheSlotTestRefuses) {
  Buy(economy::form7::Label3);
  // While a ship is held, the starship button opens the sale offer Form8, not the shipyard.
  Click(campaign::StarshipButton);
  EXPECT_TRUE(Visible(Form8));
  EXPECT_FALSE(Visible(Form7));
  Click(economy::KeepShipButton);

  // A shipyard still open from before the purchase: the credit test comes first.
  const auto before = CampaignFields();
  // Credits are now 5000 minus Halcyon's 1250, which is 3750 and enough for Zenith's 2400. The
  // credit test passes, and the held-ship test refuses with Form10.
  screens.Show(Form7);
  Click(economy::form7::Label8);
  EXPECT_TRUE(Visible(Form10));
  EXPECT_FALSE(Visible(Form7));
  EXPECT_EQ(CampaignFields(), before);
  Click(economy::form10::Picture1);
  EXPECT_FALSE(Visible(Form10));

  // With 100 credits the credit test fails first, so Form9 opens instead of Form10 and the Halcyon
  // is kept.
  Set(campaign::Credits, "100");
  screens.Show(Form7);
  Click(economy::form7::Label3);
  EXPECT_TRUE(Visible(Form9));
  EXPECT_FALSE(Visible(Form10));
  EXPECT_EQ(Field(campaign::StarshipClass), "Halcyon Class");
}

TEST_F(Shipyard, TheStarshipButtonLeavesAnOpenShipyardAsItIs) {
  Click(campaign::StarshipButton);
  // With no ship held, a second press while the shipyard is open neither closes it nor offers a
  // sale.
  Click(campaign::StarshipButton);
  EXPECT_TRUE(Visible(Form7));
  EXPECT_FALSE(Visible(Form8));
  Click(economy::CloseShipyardButton);
  EXPECT_FALSE(Visible(Form7));
  EXPECT_EQ(Field(campaign::StarshipClass), "None");
}

}  // namespace
}  // namespace zerathon::testing
