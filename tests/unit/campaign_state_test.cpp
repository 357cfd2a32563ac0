/*
 * Checks campaign helpers on a headless TestGame: when AddToNumber reads a field's caption as a
 * number and writes the sum back, and how CopyPicture shares a store's picture. It also checks
 * that the picture-store screens are created but never shown.
 */
#include "campaign/campaign_state.h"

#include "campaign/picture_stores.h"
#include "comms/ion_storm_mission.h"
#include "tests/support/test_game.h"

namespace zerathon::testing {
namespace {

using namespace campaign;

using CampaignStateTest = TestGame;

// Each case sets the Credits caption, adds the delta, then compares the returned flag and the
// caption left behind.
TEST_F(CampaignStateTest, AddToNumberWritesPlainTextOrLeavesTheFieldAlone) {
  struct Case {
    std::string_view before;
    double delta;
    bool computed;
    std::string_view after;
  };
  // For example, "1250.50" minus 0.5 is written back as "1250", with no fraction. Text that is not
  // a number is left as typed and returns false, and so is a sum past the range of a double, such
  // as 1.79769313486231E+308 plus 1E308.
  const Case cases[] = {
      {"1800", 1250, true, "3050"},
      {"1250.50", -0.5, true, "1250"},
      {"1,500", 0, true, "1500"},  // a typed comma goes with the first computation
      {" 65 ", -2, true, "63"},
      {"50", -200, true, "-150"},
      {"0", -0.0, true, "0"},
      {"N/A", 5, false, "N/A"},
      {"None", 5, false, "None"},
      {"Nothing", 5, false, "Nothing"},
      {"", 5, false, ""},
      {"lots", 5, false, "lots"},
      {"1.79769313486231E+308", 1E308, false, "1.79769313486231E+308"},
      {"-1.79769313486231E+308", -1E308, false, "-1.79769313486231E+308"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    screens.SetCaption(Credits, c.before);
    EXPECT_EQ(AddToNumber(screens, Credits, c.delta), c.computed);
    EXPECT_EQ(screens.Caption(Credits), c.after);
  }
}

TEST_F(CampaignStateTest, CopyPictureCopiesOrClearsAndTheStoreKeepsItsPicture) {
  CopyPicture(screens, campaign::kSolStorePicture, CargoPicture);
  ASSERT_NE(screens.GetPicture(CargoPicture), nullptr);
  EXPECT_EQ(screens.GetPicture(CargoPicture)->name, "sector_sol");
  // The store and the cargo slot hold the same Picture pointer, so the copy shares the picture
  // rather than duplicating it.
  EXPECT_EQ(screens.GetPicture(campaign::kSolStorePicture), screens.GetPicture(CargoPicture));
  // Copying from the empty store sets the target to null.
  CopyPicture(screens, campaign::kEmptyStorePicture, CargoPicture);
  EXPECT_EQ(screens.GetPicture(CargoPicture), nullptr);
  // Reading the store does not show its screen.
  EXPECT_FALSE(screens.IsVisible(Form18));
}

// The picture stores and the mission's marker screen are made, never shown.
TEST(PictureStores, AreNeverShown) {
  // Built without TestGame, so no screen is shown at start; Show on a store only creates it.
  const ScreenCatalog catalog = BuildGameCatalog();
  ScreenManager screens(catalog);
  for (ScreenId store : {Form18, Form33, Form59}) {
    screens.Show(store);
    EXPECT_TRUE(screens.IsCreated(store));
    EXPECT_FALSE(screens.IsVisible(store));
  }
  EXPECT_TRUE(screens.VisibleScreens().empty());
}

}  // namespace
}  // namespace zerathon::testing
