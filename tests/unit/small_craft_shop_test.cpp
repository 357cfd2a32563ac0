// The small craft shop: a free craft into the cargo bay, the last choice winning.
#include <string>

#include "campaign/campaign_state.h"
#include "tests/support/test_game.h"

namespace zerathon {
namespace {

using campaign::CargoBayContents;
using campaign::CargoPicture;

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
  std::string_view select;
  std::string_view name;
  std::string_view picture_element;
};

TEST_F(SmallCraftShopTest, EachChoiceFillsTheCargoBayWithoutCharging) {
  const CraftCase cases[] = {
      {"Label4", "Shuttlepod", "Picture2"},
      {"Label6", "Personnelle Shuttle", "Picture3"},
      {"Label7", "Experimental Assault Fighter", "Picture4"},
  };
  for (const CraftCase& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    const Picture* shop_picture = screens.GetPicture({Form23, c.picture_element});
    ASSERT_NE(shop_picture, nullptr);
    for (int twice = 0; twice < 2; ++twice) {
      Click({Form23, c.select});
      EXPECT_EQ(screens.Caption(CargoBayContents), c.name);
      EXPECT_EQ(screens.GetPicture(CargoPicture), shop_picture);
      EXPECT_EQ(screens.GetPicture({Form23, c.picture_element}), shop_picture);
    }
    EXPECT_TRUE(Visible(Form23));
  }
  EXPECT_EQ(screens.Caption(campaign::Credits), "1500");
  EXPECT_EQ(screens.Caption(campaign::ResearchPoints), "50");
}

TEST_F(SmallCraftShopTest, NameIsReadFromTheLabelAtTheClick) {
  screens.SetCaption({Form23, "Label2"}, "Renamed Pod");
  Click({Form23, "Label4"});
  EXPECT_EQ(screens.Caption(CargoBayContents), "Renamed Pod");
}

TEST_F(SmallCraftShopTest, BackButtonClosesTheShopOnly) {
  Click({Form23, "Label7"});
  Click({Form23, "Picture1"});
  EXPECT_FALSE(Visible(Form23));
  EXPECT_FALSE(Visible(Form12));
  EXPECT_EQ(screens.Caption(CargoBayContents), "Experimental Assault Fighter");
}

}  // namespace
}  // namespace zerathon
