// Which quick presses make a double click: only a second press on the same element of
// the same screen, within the time and distance, whatever came to the front between.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/screen_manager.h"
#include "tests/support/framework_fixture.h"

namespace zerathon::testing {
namespace {

// Every handler appends to the log kept in Form1.Label9.
void LogHandler(ScreenManager& s, std::string_view what) {
  std::string log = s.Caption({Form1, "Label9"});
  log += std::string(what) + ";";
  s.SetCaption({Form1, "Label9"}, log);
}
void OnCount(ScreenManager& s) { LogHandler(s, "count"); }
void OnNext(ScreenManager& s) { LogHandler(s, "next"); }
void OnOpen(ScreenManager& s) {
  LogHandler(s, "open");
  s.Show(Form3);
}
// The first of two dialogue screens at the same place: its button leads to the second.
void OnFirstDialogue(ScreenManager& s) {
  LogHandler(s, "first");
  s.Hide(Form3);
  s.Show(Form4);
}
void OnSecondDialogue(ScreenManager& s) { LogHandler(s, "second"); }

ScreenCatalog DialogueCatalog() {
  ScreenCatalog c(&FixturePicture);
  c.Add(ScreenLayout{.id = Form1, .width = 1024, .height = 768, .placement = Placement::TopLeft,
                     .elements = {
                         MakeLabel("Label1", {100, 100, 50, 50}, kTestFont, colors::kWhite, "", Align::Left, OnCount),
                         MakeLabel("Label2", {150, 100, 50, 50}, kTestFont, colors::kWhite, "", Align::Left, OnNext),
                         MakeLabel("Label3", {300, 300, 50, 50}, kTestFont, colors::kWhite, "", Align::Left, OnOpen),
                         MakeLabel("Label9", {0, 700, 10, 10}, kTestFont, colors::kWhite, ""),
                     }});
  // Both dialogues are centred: 412,334 to 612,434 on the display.
  c.Add(ScreenLayout{.id = Form3, .width = 200, .height = 100,
                     .elements = {MakePicture("Picture1", {0, 0, 200, 100}, "button", OnFirstDialogue)}});
  c.Add(ScreenLayout{.id = Form4, .width = 200, .height = 100,
                     .elements = {MakePicture("Picture1", {0, 0, 200, 100}, "button", OnSecondDialogue)}});
  return c;
}

struct Press {
  std::uint64_t time_ms;
  Point at;
};

struct Sequence {
  const char* what;
  std::vector<Press> presses;
  std::string log;
};

TEST(DoubleClick, TimedPressSequences) {
  const Sequence cases[] = {
      {"a quick second press on one label", {{0, {110, 110}}, {200, {112, 113}}}, "count;"},
      {"the second press at the time limit", {{1000, {110, 110}}, {1500, {110, 110}}}, "count;"},
      {"the second press after the time limit", {{0, {110, 110}}, {501, {110, 110}}}, "count;count;"},
      {"the second press too far away", {{0, {110, 110}}, {100, {115, 110}}}, "count;count;"},
      {"a third quick press", {{0, {110, 110}}, {100, {110, 110}}, {200, {110, 110}}}, "count;count;"},
      {"the second press on the next label", {{0, {148, 110}}, {100, {151, 110}}}, "count;next;"},
      {"a press elsewhere in between", {{0, {110, 110}}, {100, {500, 600}}, {200, {110, 110}}}, "count;count;"},
      // The first click put another screen in front, elsewhere: the second press on the
      // same label is still the second half of one double click.
      {"the first press opened a screen elsewhere", {{0, {310, 310}}, {150, {310, 310}}}, "open;"},
      // Two dialogues in a row whose buttons lie at the same place.
      {"quick clicks through two dialogues", {{0, {310, 310}}, {1000, {500, 380}}, {1200, {501, 381}}},
       "open;first;second;"},
      {"a clock that went back", {{900, {110, 110}}, {100, {110, 110}}}, "count;count;"},
  };
  const ScreenCatalog catalog = DialogueCatalog();
  for (const Sequence& c : cases) {
    ScreenManager screens(catalog);
    screens.Show(Form1);
    for (const Press& p : c.presses) {
      screens.PointerPress(p.at, p.time_ms);
      screens.PointerRelease(p.at);
    }
    EXPECT_EQ(screens.Caption({Form1, "Label9"}), c.log) << c.what;
  }
}

TEST(DoubleClick, PressesWithoutATimeNeverPair) {
  const ScreenCatalog catalog = DialogueCatalog();
  ScreenManager screens(catalog);
  screens.Show(Form1);
  screens.PointerPress({110, 110}, 0);
  screens.PointerRelease({110, 110});
  screens.Click({110, 110});
  screens.PointerPress({110, 110}, 100);
  screens.PointerRelease({110, 110});
  EXPECT_EQ(screens.Caption({Form1, "Label9"}), "count;count;count;");
}

}  // namespace
}  // namespace zerathon::testing
