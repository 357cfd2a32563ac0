// The small craft shop: a free craft into the cargo bay, the last choice winning.
#include <string>

#include "campaign/campaign_state.h"
#include "economy/small_craft_shop.h"
#include "tests/support/test_game.h"

namespace zerathon {
namespace {

using campaign::CargoBayContents;
using campaign::CargoPicture;

// Each test starts with Form5 showing no starship, 1500 credits and 50 research points, and Form23
// opened over it, so later checks have known balances to compare against.
class SmallCraftShopTest : public testing::TestGame {
 protected:
  SmallCraftShopTest() {
    screens.Show(Form5);
    screens.SetCaption(campaign::StarshipClass, campaign::kNoStarship);
    screens.SetCaption(campaign::Credits, "1500");
    screens.SetCaption(campaign::ResearchPoints, "50");
    screens.Show(Form23);
  }
};

struct CraftCase {
  ElementRef select;
  std::string_view name;
  ElementRef picture;
};

TEST_F(SmallCraftShopTest, EachChoiceFillsTheCargoBayWithoutCharging) {
  // Each case pairs the label a player clicks with the name the cargo bay should then show and the
  // shop picture it should then share.
  const CraftCase cases[] = {
      {economy::form23::Label4, "Shuttlepod", economy::form23::Picture2},
      {economy::form23::Label6, "Personnelle Shuttle", economy::form23::Picture3},
      {economy::form23::Label7, "Experimental Assault Fighter", economy::form23::Picture4},
  };
  for (const CraftCase& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    const Picture* shop_picture = screens.GetPicture(c.picture);
    ASSERT_NE(shop_picture, nullptr);
    // A second click of the same choice must give the same result, and the shop must keep its own
    // picture, so the cargo bay shows that picture without taking it from the shop.
    for (int twice = 0; twice < 2; ++twice) {
      Click(c.select);
      EXPECT_EQ(screens.Caption(CargoBayContents), c.name);
      EXPECT_EQ(screens.GetPicture(CargoPicture), shop_picture);
      EXPECT_EQ(screens.GetPicture(c.picture), shop_picture);
    }
    EXPECT_TRUE(Visible(Form23));
  }
  // Balances untouched after all six clicks show that no choice charges.
  EXPECT_EQ(screens.Caption(campaign::Credits), "1500");
  EXPECT_EQ(screens.Caption(campaign::ResearchPoints), "50");
}

TEST_F(SmallCraftShopTest, NameIsReadFromTheLabelAtTheClick) {
  // Clicking Label4 shows Label2's caption as it was changed just before the click, so the name is
  // read at each click rather than fixed earlier.
  screens.SetCaption(economy::form23::Label2, "Renamed Pod");
  Click(economy::form23::Label4);
  EXPECT_EQ(screens.Caption(CargoBayContents), "Renamed Pod");
}

TEST_F(SmallCraftShopTest, BackButtonClosesTheShopOnly) {
  Click(economy::form23::Label7);
  Click(economy::CloseShopButton);
  EXPECT_FALSE(Visible(Form23));
  EXPECT_FALSE(Visible(Form12));
  EXPECT_EQ(screens.Caption(CargoBayContents), "Experimental Assault Fighter");
}

}  // namespace
}  // namespace zerathon
