// Walks every screen layout of the game: each is sound and its pictures are built in.
// What each screen shows is pinned by the kept dump (golden_layout_test.cpp).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_catalog.h"
#include "assets/picture_catalog.h"
#include "campaign/game_fonts.h"
#include "framework/screen_catalog.h"

namespace zerathon {
namespace {

std::string Joined(const std::vector<std::string>& problems) {
  std::string all;
  for (const std::string& p : problems) all += "\n  " + p;
  return all;
}

TEST(LayoutWalk, EveryLayoutIsSoundAndEveryScreenIsDefined) {
  const ScreenCatalog catalog = GatherGameScreens();
  EXPECT_TRUE(catalog.Problems().empty()) << Joined(catalog.Problems());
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

// A layout with several faults: every one is reported, each naming its element and
// the line of this file that made it, and the screen is still catalogued.
TEST(LayoutWalk, ChecksReportEveryProblemWithWhereItWasMade) {
  ScreenCatalog catalog;
  ScreenLayout broken{.id = Form9, .width = 100, .height = 50};
  const int line = __LINE__ + 2;
  broken.elements = {
      MakeLabel("Label1", {90, 0, 40, 20}, Vorunda(20.25), colors::kWhite, "beyond the edge"),
      MakePicture("Picture1", {0, 0, 10, 10}, "no_such_picture"),
      MakeFrame("Label2", {8, 8, 80, 30}),
  };
  catalog.Add(broken);
  catalog.Add(ScreenLayout{.id = Form9, .width = 10, .height = 10});
  const std::vector<std::string> expected_starts = {
      "Form9.Label1 (unit/layout_walk_test.cpp:" + std::to_string(line) + "): lies outside the screen",
      "Form9.Picture1 (unit/layout_walk_test.cpp:" + std::to_string(line + 1) + "): shows an unknown picture",
      "Form9.Label2 (unit/layout_walk_test.cpp:" + std::to_string(line + 2) + "): is not named by its kind",
      "Form9 (unit/layout_walk_test.cpp:" + std::to_string(line + 5) + "): is defined twice, first at",
  };
  ASSERT_EQ(catalog.Problems().size(), expected_starts.size()) << Joined(catalog.Problems());
  for (std::size_t i = 0; i < expected_starts.size(); ++i) {
    EXPECT_TRUE(catalog.Problems()[i].starts_with(expected_starts[i])) << catalog.Problems()[i];
  }
  EXPECT_NE(catalog.Find(Form9), nullptr);
  EXPECT_THROW(catalog.ThrowIfUnsound(), std::logic_error);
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
