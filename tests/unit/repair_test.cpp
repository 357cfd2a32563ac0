#include <string>
#include <string_view>

#include "campaign/campaign_state.h"
#include "economy/repair.h"
#include "tests/unit/starship_test_support.h"

namespace zerathon::testing {
namespace {

class Repair : public StarshipCampaign {
 protected:
  void SetUp() override { StartCampaign(); }
};

TEST_F(Repair, WithoutAShipEveryClickShowsTheNotice) {
  const auto before = CampaignFields();
  Click(campaign::RepairShipCommand);
  EXPECT_TRUE(Visible(Form31));
  Click(campaign::RepairShipCommand);  // again while it is open
  EXPECT_TRUE(Visible(Form31));
  Click(economy::form31::Picture2);
  EXPECT_FALSE(Visible(Form31));
  EXPECT_EQ(CampaignFields(), before);
  EXPECT_FALSE(Visible(Form11));
}

// A Halcyon Class ship gets a quote of 65 minus its shields once they are at most 64;
// the quote screen is never shown and no campaign field changes.
TEST_F(Repair, AHalcyonQuoteFollowsItsShieldStrength) {
  Buy(economy::form7::Label3);
  struct Case {
    std::string_view shields;
    std::string_view quoted_class;
    std::string_view amount;
  };
  const Case cases[] = {
      {"65", "None", "9999"},  // full shields: no quote yet
      {"100", "None", "9999"},
      {"N/A", "None", "9999"},  // no number: no quote
      {"64", "Halcyon Class", "1"},
      {"63", "Halcyon Class", "2"},
      {"-1", "Halcyon Class", "66"},
      {"70", "Halcyon Class", "66"},  // a later full-shield click leaves the last quote
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shields));
    Set(campaign::ShieldStrength, c.shields);
    const auto before = CampaignFields();
    Click(campaign::RepairShipCommand);
    EXPECT_EQ(screens.Caption(economy::QuotedClass), c.quoted_class);
    EXPECT_EQ(screens.Caption(economy::QuotedAmount), c.amount);
    EXPECT_EQ(CampaignFields(), before);
    EXPECT_FALSE(Visible(Form11));
    EXPECT_FALSE(Visible(Form31));
  }
}

TEST_F(Repair, OtherClassesGetNoQuoteAndNoChange) {
  for (ElementRef buy : {economy::form7::Label1, economy::form7::Label8}) {
    SCOPED_TRACE(std::string(buy.element));
    Buy(buy);
    Set(campaign::ShieldStrength, "10");
    const auto before = CampaignFields();
    Click(campaign::RepairShipCommand);
    EXPECT_EQ(CampaignFields(), before);
    EXPECT_EQ(screens.Caption(economy::QuotedClass), "None");
    EXPECT_EQ(screens.Caption(economy::QuotedAmount), "9999");
    EXPECT_FALSE(Visible(Form11));
    EXPECT_FALSE(Visible(Form31));
    Sell();
  }
}

}  // namespace
}  // namespace zerathon::testing
