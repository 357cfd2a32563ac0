// Walks every screen layout of the game: each is sound and its pictures are built in.
// What each screen shows is pinned by the kept dump (golden_layout_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_catalog.h"
#include "assets/picture_catalog.h"
#include "framework/screen_catalog.h"

namespace zerathon {
namespace {

TEST(LayoutWalk, EveryLayoutIsSoundAndEveryScreenIsDefined) {
  const ScreenCatalog catalog = GatherGameScreens();
  EXPECT_TRUE(catalog.Problems().empty()) << ::testing::PrintToString(catalog.Problems());
  for (int n = 1; n <= kGameScreenCount; ++n) {
    const ScreenLayout* layout = catalog.Find(ScreenId{n});
    ASSERT_NE(layout, nullptr) << "Form" << n;
    for (const ElementDef& e : layout->elements) {
      if (!e.picture.empty()) {
        const assets::PictureAsset* picture = assets::FindPicture(e.picture);
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->bytes.empty()) << e.picture << " is not built in";
      }
    }
  }
}

// Every picture button is the 65x33 box that the check-mark and no-entry pictures
// were drawn for.
TEST(LayoutWalk, ButtonPicturesSitInButtonBoxes) {
  const ScreenCatalog catalog = BuildGameCatalog();
  int buttons = 0;
  for (const ScreenLayout* layout : catalog.All()) {
    for (const ElementDef& e : layout->elements) {
      if (e.picture != "check_mark" && e.picture != "no_entry") continue;
      ++buttons;
      EXPECT_EQ(e.box.width, 65) << ScreenName(layout->id) << "." << e.name;
      EXPECT_EQ(e.box.height, 33) << ScreenName(layout->id) << "." << e.name;
    }
  }
  EXPECT_GT(buttons, 0);
}

}  // namespace
}  // namespace zerathon
