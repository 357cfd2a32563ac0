// The checks a catalogue makes of each layout added to it, on layouts of the test's own.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/screen_catalog.h"
#include "tests/support/framework_fixture.h"

namespace zerathon::testing {
namespace {

// A layout with several faults: every one is reported, each naming its element and
// the line of this file that made it, and the screen is still catalogued.
TEST(LayoutChecks, ChecksReportEveryProblemWithWhereItWasMade) {
  ScreenCatalog catalog;
  ScreenLayout broken{.id = Form9, .width = 100, .height = 50};
  const int line = __LINE__ + 2;
  broken.elements = {
      MakeLabel("Label1", {90, 0, 40, 20}, kTestFont, colors::kWhite, "beyond the edge"),
      MakePicture("Picture1", {0, 0, 10, 10}, "no_such_picture"),
      MakeFrame("Label2", {8, 8, 80, 30}),
  };
  catalog.Add(broken);
  catalog.Add(ScreenLayout{.id = Form9, .width = 10, .height = 10});
  const std::vector<std::string> expected_starts = {
      "Form9.Label1 (unit/screen_catalog_test.cpp:" + std::to_string(line) + "): lies outside the screen",
      "Form9.Picture1 (unit/screen_catalog_test.cpp:" + std::to_string(line + 1) + "): shows an unknown picture",
      "Form9.Label2 (unit/screen_catalog_test.cpp:" + std::to_string(line + 2) + "): is not named by its kind",
      "Form9 (unit/screen_catalog_test.cpp:" + std::to_string(line + 5) + "): is defined twice, first at",
  };
  ASSERT_EQ(catalog.Problems().size(), expected_starts.size()) << ::testing::PrintToString(catalog.Problems());
  for (std::size_t i = 0; i < expected_starts.size(); ++i) {
    EXPECT_TRUE(catalog.Problems()[i].starts_with(expected_starts[i])) << catalog.Problems()[i];
  }
  EXPECT_NE(catalog.Find(Form9), nullptr);
  EXPECT_THROW(catalog.ThrowIfUnsound(), std::logic_error);
}

// References are checked as the layouts use them: an element named by a reference to
// another screen, and focus order entries of another screen or of no element, are each
// reported with the line that wrote the reference.
TEST(LayoutChecks, AWrongReferenceIsReportedWithWhereItWasWritten) {
  constexpr ElementRef kOtherScreensLabel{Form3, "Label1"};
  const std::string written = "unit/screen_catalog_test.cpp:" + std::to_string(__LINE__ - 1);
  ScreenLayout layout{.id = Form9, .width = 100, .height = 50};
  const std::string made = "unit/screen_catalog_test.cpp:" + std::to_string(__LINE__ + 1);
  layout.elements = {MakeLabel(kOtherScreensLabel, {0, 0, 40, 20}, kTestFont, colors::kWhite, "")};
  layout.focus_order = {kOtherScreensLabel, ElementRef{Form9, "Text1"}};
  const std::string missing = "unit/screen_catalog_test.cpp:" + std::to_string(__LINE__ - 1);
  ScreenCatalog catalog;
  catalog.Add(layout);
  const std::vector<std::string> expected_ends = {
      "Form9.Label1 (" + made + "): is named by Form3.Label1 (" + written + ")",
      "focus order names Form3.Label1 (" + written + ") of another screen",
      "focus order names Form9.Text1 (" + missing + "), which cannot take the focus",
  };
  ASSERT_EQ(catalog.Problems().size(), expected_ends.size()) << ::testing::PrintToString(catalog.Problems());
  for (std::size_t i = 0; i < expected_ends.size(); ++i) {
    EXPECT_TRUE(catalog.Problems()[i].ends_with(expected_ends[i])) << catalog.Problems()[i];
  }
}

// The same reference in its own screen's layout is sound.
TEST(LayoutChecks, AReferenceToAnElementOfItsOwnScreenIsSound) {
  constexpr ElementRef kEntry{Form9, "Text1"};
  ScreenCatalog catalog;
  catalog.Add(ScreenLayout{.id = Form9, .width = 100, .height = 50,
                           .elements = {MakeTextEntry(kEntry, {0, 0, 40, 20}, kTestFont)},
                           .focus_order = {kEntry}});
  EXPECT_TRUE(catalog.Problems().empty()) << ::testing::PrintToString(catalog.Problems());
}

}  // namespace
}  // namespace zerathon::testing
