/*
 * Tests for the refit screen, driven through the StarshipCampaign fixture: each test buys a ship,
 * sets research points as text, clicks screen elements, then checks which screens are visible and
 * what the campaign fields hold. The cost, strength field and raise of each upgrade come from
 * economy::Upgrades(), and the first test checks that table against the refit screen captions. The
 * other tests cover four rules: the refit command checks for a ship before it checks points, an
 * unaffordable click raises Form6 and changes nothing, upgrades repeat until the points run out,
 * and a click after a sale charges nothing.
 */
#include <string>
#include <string_view>

#include "campaign/campaign_state.h"
#include "economy/refit.h"
#include "economy/refit_upgrades.h"
#include "tests/unit/starship_test_support.h"

namespace zerathon::testing {
namespace {

class Refit : public StarshipCampaign {
 protected:
  // Every test starts from a fresh campaign with no ship, so each one buys its own.
  void SetUp() override { StartCampaign(); }

  // A Halcyon Class (blasters 10, torpedoes 25, shields 65) with the refit screen open.
  void OpenRefitWith(std::string_view research_points) {
    Buy(economy::form7::Label3);
    Set(campaign::ResearchPoints, research_points);
    Click(campaign::RefitShipCommand);
    // An ASSERT inside a helper returns only from the helper, so the calling test carries on even
    // if the refit screen did not open.
    ASSERT_TRUE(Visible(Form20));
  }

  // The snapshot is taken before the click, so any charge or strength change made by an
  // unaffordable upgrade shows up as a field difference.
  void ExpectShortfallAndNoChange(ElementRef upgrade) {
    const auto before = CampaignFields();
    Click(upgrade);
    EXPECT_TRUE(Visible(Form6));
    EXPECT_TRUE(Visible(Form20));
    EXPECT_EQ(CampaignFields(), before);
    // Picture1 dismisses the shortfall notice and leaves the refit screen open for the next click.
    Click(economy::form6::Picture1);
    EXPECT_FALSE(Visible(Form6));
  }
};

TEST_F(Refit, TheUpgradeTableAgreesWithTheRefitScreen) {
  struct Row {
    ElementRef label;
    double cost;
    ElementRef strength;
    double raise;
    ElementRef cost_label;
    std::string_view cost_caption;
  };
  // The rows are compared by index, so their order must match the order that Upgrades() returns.
  const Row expected[] = {
      {economy::form20::Label11, 200, campaign::TorpedoStrength, 5, economy::form20::Label4, "200 Research Points"},
      {economy::form20::Label12, 150, campaign::BlasterStrength, 3, economy::form20::Label7, "150 Research Points"},
      {economy::form20::Label13, 50, campaign::ShieldStrength, 5, economy::form20::Label10, "50 Research Points"},
  };
  const auto upgrades = economy::Upgrades();
  ASSERT_EQ(upgrades.size(), std::size(expected));
  for (std::size_t i = 0; i < upgrades.size(); ++i) {
    SCOPED_TRACE(std::string(expected[i].label.element));
    EXPECT_EQ(upgrades[i].label, expected[i].label);
    EXPECT_EQ(upgrades[i].cost, expected[i].cost);
    // The strength is compared by its element only, while the label is compared as a whole
    // reference.
    EXPECT_EQ(upgrades[i].strength.element, expected[i].strength.element);
    EXPECT_EQ(upgrades[i].raise, expected[i].raise);
    EXPECT_EQ(screens.Caption(upgrades[i].label), "Upgrade");
    EXPECT_EQ(screens.Caption(expected[i].cost_label), expected[i].cost_caption);
  }
  // The cheapest of 200, 150 and 50 is the shield upgrade, which is the amount the refit command
  // demands before it opens the screen.
  EXPECT_EQ(economy::CheapestUpgradeCost(), 50);
}

TEST_F(Refit, TheCommandTestsForAShipFirstThenForFiftyResearchPoints) {
  struct Case {
    bool ship;
    std::string_view research_points;
    ScreenId shown;
  };
  // Without a ship, Form32 is shown even with 1000 points. With a ship, 49 and "N/A" get the
  // shortfall notice, while 49.5 and 50 open the refit screen.
  const Case cases[] = {
      {false, "1000", Form32}, {false, "0", Form32}, {true, "49", Form6},
      {true, "49.5", Form20},  {true, "50", Form20}, {true, "N/A", Form6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.research_points) + (c.ship ? " with a ship" : " without a ship"));
    if (c.ship) Buy(economy::form7::Label3);
    Set(campaign::ResearchPoints, c.research_points);
    // The command only chooses a screen, so no case may change a campaign field.
    const auto before = CampaignFields();
    Click(campaign::RefitShipCommand);
    for (ScreenId screen : {Form6, Form20, Form32}) {
      EXPECT_EQ(Visible(screen), screen == c.shown) << ScreenName(screen);
    }
    EXPECT_EQ(CampaignFields(), before);
    // Hiding all three screens and selling the ship lets the next case start from no ship and no
    // open screen.
    for (ScreenId screen : {Form6, Form20, Form32}) screens.Hide(screen);
    if (c.ship) Sell();
  }
  // The loop ends with no ship, so the command shows Form32, which Picture2 closes.
  Click(campaign::RefitShipCommand);
  Click(economy::form32::Picture2);
  EXPECT_FALSE(Visible(Form32));
}

TEST_F(Refit, FiftyPointsBuyOneShieldUpgradeAndNothingElse) {
  // With 50 points, torpedoes (200) and blasters (150) fall short. Shields cost exactly 50, taking
  // points to 0 and shields from 65 to 70, and a second shield click then falls short.
  OpenRefitWith("50");
  ExpectShortfallAndNoChange(economy::form20::Label11);
  ExpectShortfallAndNoChange(economy::form20::Label12);
  Click(economy::form20::Label13);
  EXPECT_EQ(Field(campaign::ResearchPoints), "0");
  EXPECT_EQ(Field(campaign::ShieldStrength), "70");
  EXPECT_TRUE(Visible(Form20));
  ExpectShortfallAndNoChange(economy::form20::Label13);
  Click(economy::CloseRefitButton);
  EXPECT_FALSE(Visible(Form20));
}

TEST_F(Refit, UpgradesRepeatWhileResearchPointsLast) {
  // 400 points pay for two torpedo upgrades at 200 each: torpedoes go 25 to 30 to 35 and points
  // reach 0.
  OpenRefitWith("400");
  Click(economy::form20::Label11);
  Click(economy::form20::Label11);
  EXPECT_EQ(Field(campaign::ResearchPoints), "0");
  EXPECT_EQ(Field(campaign::TorpedoStrength), "35");
  ExpectShortfallAndNoChange(economy::form20::Label11);

  // 300 points pay for two blaster upgrades at 150 each: blasters go 10 to 13 to 16.
  Set(campaign::ResearchPoints, "300");
  Click(economy::form20::Label12);
  Click(economy::form20::Label12);
  EXPECT_EQ(Field(campaign::BlasterStrength), "16");
  EXPECT_EQ(Field(campaign::ResearchPoints), "0");
}

TEST_F(Refit, ShieldsLoweredByTheIonStormGainExactlyFive) {
  Buy(economy::form7::Label3);
  // The checks that follow imply that the two moves to C4 leave shields at 61: one upgrade gives
  // 66, and a second gives 71.
  MoveTo("C4");
  MoveTo("C4");
  Set(campaign::ResearchPoints, "100");
  Click(campaign::RefitShipCommand);
  Click(economy::form20::Label13);
  EXPECT_EQ(Field(campaign::ShieldStrength), "66");
  Click(economy::form20::Label13);
  EXPECT_EQ(Field(campaign::ShieldStrength), "71");  // the starting 65 is no ceiling
}

// The refit screen can stay open while the ship is sold: an upgrade then finds no
// strength to raise and charges nothing.
TEST_F(Refit, AnUpgradeAfterTheSaleChargesNothing) {
  OpenRefitWith("1000");
  Sell();
  const auto before = CampaignFields();
  screens.Show(Form20);  // still open, back in front
  for (ElementRef upgrade : {economy::form20::Label11, economy::form20::Label12, economy::form20::Label13}) {
    Click(upgrade);
    // The element name is streamed so that a failure names the upgrade that charged.
    EXPECT_EQ(CampaignFields(), before) << upgrade.element;
    EXPECT_FALSE(Visible(Form6));
  }
}

}  // namespace
}  // namespace zerathon::testing
