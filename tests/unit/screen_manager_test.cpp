// The screen runtime's rules on a small catalogue of its own: creation on first
// reference with the Load order, show, hide and raise, click routing by layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "framework/screen_manager.h"
#include "tests/support/framework_fixture.h"

namespace zerathon::testing {
namespace {

// Handlers have no arguments beyond the manager, so the fixture records into a log
// reached through the Load handler's screen: each handler appends to Form9.Label1.
void Log(ScreenManager& s, std::string_view what) {
  std::string log = s.Caption({Form9, "Label1"});
  log += std::string(what) + ";";
  s.SetCaption({Form9, "Label1"}, log);
}
void OnLoadForm3(ScreenManager& s) {
  Log(s, "load3");
  // The Load handler sees the screen's initial values.
  Log(s, s.Caption({Form3, "Label1"}));
}
void OnLabel(ScreenManager& s) { Log(s, "label"); }
void OnPicture(ScreenManager& s) { Log(s, "picture"); }
void OnShowForm3(ScreenManager& s) { s.Show(Form3); }

ScreenCatalog SmallCatalog() {
  ScreenCatalog c(&FixturePicture);
  c.Add(ScreenLayout{.id = Form1, .width = 1024, .height = 768, .placement = Placement::TopLeft,
                     .elements = {
                         MakeFilledRect("Shape1", {0, 0, 200, 200}, colors::kBlue, colors::kRed),
                         MakeLabel("Label1", {10, 10, 100, 30}, kTestFont, colors::kWhite, "under", Align::Left, OnLabel),
                         MakePicture("Picture1", {50, 20, 100, 30}, "button", OnPicture),
                         MakeLabel("Label2", {300, 300, 50, 50}, kTestFont, colors::kWhite, "open", Align::Left, OnShowForm3),
                         MakeLabel("Label3", {400, 400, 50, 50}, kTestFont, colors::kWhite, "inert"),
                         MakeLine("Line1", {0, 600}, {500, 600}),
                     }});
  c.Add(ScreenLayout{.id = Form3, .width = 200, .height = 100,
                     .elements = {MakeLabel("Label1", {0, 0, 100, 20}, kTestFont, colors::kWhite, "initial"),
                                  MakeTextEntry("Text1", {10, 30, 100, 30}, kTestFont),
                                  MakeTextEntry("Text2", {10, 60, 100, 30}, kTestFont)},
                     .focus_order = {{Form3, "Text2"}, {Form3, "Text1"}},
                     .on_load = OnLoadForm3});
  c.Add(ScreenLayout{.id = Form9, .width = 100, .height = 100, .placement = Placement::SystemDefault,
                     .elements = {MakeLabel("Label1", {0, 0, 10, 10}, kTestFont, colors::kWhite, "")}});
  return c;
}

class ScreenRuntime : public ::testing::Test {
 protected:
  ScreenRuntime() : screens(catalog) {
    screens.SetFontMetrics(&font);
    screens.Show(Form1);
  }
  std::string Log() { return screens.Caption({Form9, "Label1"}); }

  FixedFont font;
  ScreenCatalog catalog = SmallCatalog();
  ScreenManager screens;
};

TEST_F(ScreenRuntime, ScreensAreCreatedOnFirstReferenceAndLoadRunsOnceBeforeTheOperation) {
  EXPECT_FALSE(screens.IsCreated(Form3));
  // A property read creates the screen hidden and yields the value after Load.
  EXPECT_EQ(screens.Caption({Form3, "Label1"}), "initial");
  EXPECT_TRUE(screens.IsCreated(Form3));
  EXPECT_FALSE(screens.IsVisible(Form3));
  EXPECT_EQ(Log(), "load3;initial;");
  screens.Show(Form3);
  screens.Hide(Form3);
  screens.Show(Form3);
  EXPECT_EQ(Log(), "load3;initial;");  // never again
}

TEST_F(ScreenRuntime, HidingANeverCreatedScreenCreatesItHidden) {
  screens.Hide(Form3);
  EXPECT_TRUE(screens.IsCreated(Form3));
  EXPECT_FALSE(screens.IsVisible(Form3));
  EXPECT_EQ(Log(), "load3;initial;");
}

TEST_F(ScreenRuntime, ShowPlacesOnceAndRaisesHideKeepsContents) {
  screens.Show(Form9);
  screens.Show(Form3);
  const Screen* form3 = screens.FindScreen(Form3);
  EXPECT_EQ(form3->origin, (Point{(1024 - 200) / 2, (768 - 100) / 2}));
  EXPECT_EQ(screens.FindScreen(Form9)->origin, kSystemDefaultPosition);
  EXPECT_EQ(screens.FindScreen(Form1)->origin, (Point{0, 0}));
  screens.SetText({Form3, "Text1"}, "typed");
  screens.Hide(Form3);
  screens.Show(Form3);
  EXPECT_EQ(screens.Text({Form3, "Text1"}), "typed");
  auto visible = screens.VisibleScreens();
  EXPECT_EQ(visible.back()->id(), Form3);
  // Showing a visible screen only brings it to the front.
  screens.Show(Form9);
  visible = screens.VisibleScreens();
  ASSERT_EQ(visible.size(), 3u);
  EXPECT_EQ(visible.back()->id(), Form9);
}

TEST_F(ScreenRuntime, ClicksGoToPicturesBeforeLabelsAndNeverToShapesOrLines) {
  struct Case {
    Point at;
    std::string log;
  };
  const Case cases[] = {
      {{60, 25}, "picture;"},   // picture over label
      {{15, 15}, "label;"},     // label alone
      {{150, 150}, ""},         // filled shape
      {{100, 600}, ""},         // line
      {{700, 700}, ""},         // background
      {{410, 410}, ""},         // label without a handler
  };
  for (const Case& c : cases) {
    screens.SetCaption({Form9, "Label1"}, "");
    screens.Click(c.at);
    EXPECT_EQ(Log(), c.log) << c.at.x << "," << c.at.y;
  }
}

TEST_F(ScreenRuntime, AClickIsAPressAndReleaseOnTheSameElement) {
  screens.SetCaption({Form9, "Label1"}, "");
  screens.PointerPress({60, 25});
  screens.PointerRelease({15, 15});  // released over another element
  EXPECT_EQ(Log(), "");
  EXPECT_EQ(screens.TakeClicked(), std::nullopt);
  screens.PointerPress({15, 15});
  screens.PointerRelease({16, 16});
  EXPECT_EQ(Log(), "label;");
  EXPECT_EQ(screens.TakeClicked(), (ElementRef{Form1, "Label1"}));
  EXPECT_EQ(screens.TakeClicked(), std::nullopt);  // taken once
}

TEST_F(ScreenRuntime, TheClickedElementIsToldWithOrWithoutAHandler) {
  screens.Click({410, 410});  // a label without a handler
  EXPECT_EQ(screens.TakeClicked(), (ElementRef{Form1, "Label3"}));
  screens.Click({700, 700});  // the background
  EXPECT_EQ(screens.TakeClicked(), std::nullopt);
}

TEST_F(ScreenRuntime, AClickBringsItsScreenToTheFrontBeforeTheHandler) {
  screens.ClickElement({Form1, "Label2"});  // shows Form3 in front
  ASSERT_EQ(screens.VisibleScreens().back()->id(), Form3);
  screens.Click({700, 700});  // title background, outside Form3
  EXPECT_EQ(screens.VisibleScreens().back()->id(), Form1);
  EXPECT_TRUE(screens.IsVisible(Form3));
  // A click inside Form3's area now lands on the title screen, which is in front.
  const Point inside_form3{screens.FindScreen(Form3)->origin.x + 5, screens.FindScreen(Form3)->origin.y + 5};
  screens.Click(inside_form3);
  EXPECT_EQ(screens.VisibleScreens().back()->id(), Form1);
}

TEST_F(ScreenRuntime, SwitchingScreensReachesAPopUpCoveredByAFullScreen) {
  screens.Show(Form9);
  screens.Show(Form3);
  screens.Click({700, 700});  // the title screen covers both pop-ups
  auto front = [&] { return screens.VisibleScreens().back()->id(); };
  ASSERT_EQ(front(), Form1);
  screens.SwitchScreen(false);
  EXPECT_EQ(front(), Form3);  // the one just behind comes forward
  screens.SwitchScreen(false);
  EXPECT_EQ(front(), Form1);
  screens.SwitchScreen(true);  // backwards: the front one goes to the back
  EXPECT_EQ(front(), Form3);
  screens.SwitchScreen(true);
  EXPECT_EQ(front(), Form9);
  screens.Hide(Form3);
  screens.Hide(Form9);
  screens.SwitchScreen(false);  // one screen: nothing to switch
  EXPECT_EQ(front(), Form1);
}

TEST_F(ScreenRuntime, OnlyTheAreaOfAChangedVisibleScreenIsToBeDrawnAgain) {
  screens.TakeDirtyRegion();
  const Rect form3{(1024 - 200) / 2, (768 - 100) / 2, 200, 100};
  screens.SetCaption({Form3, "Label1"}, "hidden change");  // created hidden: nothing to draw
  EXPECT_FALSE(screens.TakeDirtyRegion().has_value());
  screens.Show(Form3);
  EXPECT_EQ(screens.TakeDirtyRegion(), form3);
  screens.SetText({Form3, "Text1"}, "x");
  EXPECT_EQ(screens.TakeDirtyRegion(), form3);
  EXPECT_FALSE(screens.TakeDirtyRegion().has_value());  // taken
  screens.Show(Form9);
  screens.Hide(Form3);  // the area it leaves must be drawn again too
  EXPECT_EQ(screens.TakeDirtyRegion(), Union(form3, Rect{32, 32, 100, 100}));
  screens.SetCaption({Form1, "Label3"}, "title");  // the title screen covers the display
  EXPECT_EQ(screens.TakeDirtyRegion(), kDisplay);
  // A click bringing the title screen forward redraws only where a visible screen
  // covered it: nothing over the hidden pop-ups, the pop-up's area over a visible one.
  screens.Hide(Form9);
  screens.TakeDirtyRegion();
  screens.Click({100, 200});  // the title screen's bare background
  EXPECT_FALSE(screens.TakeDirtyRegion().has_value());
  screens.Show(Form3);
  screens.TakeDirtyRegion();
  screens.Click({100, 200});
  EXPECT_EQ(screens.TakeDirtyRegion(), form3);
}

TEST_F(ScreenRuntime, FocusFollowsTheFocusOrderAndTypingGoesToTheFrontScreen) {
  screens.Show(Form3);
  auto focused = screens.FocusedTextEntry();
  ASSERT_TRUE(focused.has_value());
  EXPECT_EQ(focused->element, "Text2");
  screens.TypeText("12");
  screens.MoveFocus(FocusKey::Tab);
  screens.TypeText("ab\ncd");  // only the first line of pasted text
  EXPECT_EQ(screens.Text({Form3, "Text2"}), "12");
  EXPECT_EQ(screens.Text({Form3, "Text1"}), "ab");
  screens.Click({700, 700});  // the title screen in front: typing goes nowhere
  screens.TypeText("x");
  EXPECT_EQ(screens.Text({Form3, "Text1"}), "ab");
}

// 10 px a code point; each click lands some pixels into the box, then "X" is typed.
TEST_F(ScreenRuntime, ClickingATextEntryPlacesTheCaret) {
  struct Case {
    const char* what;
    std::string text;
    int x;
    std::string typed;
  };
  const Case cases[] = {
      {"after the third letter", "abcdef", 31, "abcXdef"},
      {"between a flag's two halves: before the flag", "a\U0001F1E9\U0001F1EAb", 21, "aX\U0001F1E9\U0001F1EAb"},
  };
  screens.Show(Form3);
  const Screen* form3 = screens.FindScreen(Form3);
  for (const Case& c : cases) {
    screens.SetText({Form3, "Text1"}, c.text);
    screens.Click({form3->origin.x + 10 + c.x, form3->origin.y + 40});
    screens.TypeText("X");
    EXPECT_EQ(screens.Text({Form3, "Text1"}), c.typed) << c.what;
  }
}

TEST_F(ScreenRuntime, LongTextScrollsSideways) {
  screens.Show(Form3);
  screens.ClickElement({Form3, "Text1"});
  screens.TypeText(std::string(30, 'w'));  // 300 px in a 100 px box
  const Element* entry = screens.FindScreen(Form3)->Find("Text1");
  EXPECT_GT(entry->scroll.first, 0u);
  screens.PressEditKey(EditKey::Home);
  EXPECT_EQ(entry->scroll, EntryScroll{});
}

// The caret and the sideways scroll as they were worked out over the whole text, for
// checking that measuring only around the box gives the same results.
struct WholeTextEntry {
  std::string text;
  std::size_t caret = 0;
  int scroll = 0;
  int advance = 7;
  int room = 98;

  int X(std::size_t at) const { return FixedFont(advance).TextWidth(kTestFont, std::string_view(text).substr(0, at)); }
  void KeepCaretVisible() {
    const int caret_x = X(caret);
    if (caret_x - scroll > room) scroll = caret_x - room;
    if (caret_x < scroll) scroll = caret_x;
    scroll = std::max(0, std::min(scroll, std::max(0, X(text.size()) - room)));
  }
  template <typename Change>
  void Edit(Change change) {
    EditState state{text, caret};
    change(state);
    text = state.text;
    caret = state.caret;
    KeepCaretVisible();
  }
  void Click(int x) {
    const int target = x + scroll;
    std::size_t best = 0;
    for (std::size_t at = 0; at < text.size();) {
      at = NextBoundary(text, at);
      if (std::abs(X(at) - target) < std::abs(X(best) - target)) best = at;
    }
    caret = best;
    KeepCaretVisible();
  }
};

TEST_F(ScreenRuntime, ScrollingMatchesMeasuringTheWholeText) {
  FixedFont seven(7);
  screens.SetFontMetrics(&seven);
  screens.Show(Form3);
  screens.ClickElement({Form3, "Text1"});
  const Screen* form3 = screens.FindScreen(Form3);
  const Element* entry = form3->Find("Text1");
  WholeTextEntry model;
  std::mt19937 random(13);
  const EditKey keys[] = {EditKey::Backspace, EditKey::Delete, EditKey::Left, EditKey::Right, EditKey::Home, EditKey::End};
  for (int step = 0; step < 3000; ++step) {
    const int what = static_cast<int>(random() % 10);
    if (what < 5) {
      const std::string typed = what == 0 ? "\xC3\xA9" : std::string(1, static_cast<char>('a' + random() % 26));
      screens.TypeText(typed);
      model.Edit([&](EditState& state) { InsertText(state, typed); });
    } else if (what < 9) {
      const EditKey key = keys[random() % 6];
      screens.PressEditKey(key);
      model.Edit([&](EditState& state) { ApplyKey(state, key); });
    } else {
      const int x = static_cast<int>(random() % 100);
      screens.Click({form3->origin.x + 10 + x, form3->origin.y + 40});
      model.Click(x);
    }
    ASSERT_EQ(entry->text, model.text) << "step " << step;
    ASSERT_EQ(entry->caret, model.caret) << "step " << step;
    ASSERT_EQ(model.X(entry->scroll.first) + entry->scroll.shift, model.scroll) << "step " << step;
  }
}

// A click, a keystroke or a move of the caret in an entry holding a million
// characters measures about what its box shows, not the text.
TEST_F(ScreenRuntime, HugeEntryCostsWhatItsBoxShows) {
  CountingFont counting;
  screens.SetFontMetrics(&counting);
  screens.Show(Form3);
  const std::size_t kHuge = 1'000'000;
  screens.SetText({Form3, "Text1"}, std::string(kHuge, 'w'));
  const Screen* form3 = screens.FindScreen(Form3);
  const Element* entry = form3->Find("Text1");
  auto measured = [&](auto operation) {
    counting.measured = 0;
    operation();
    return counting.measured;
  };
  // The end is in view: ten characters fill the 98 px of room, two of them hang left.
  EXPECT_EQ(entry->scroll, (EntryScroll{kHuge - 10, 2}));
  EXPECT_LT(measured([&] { screens.Click({form3->origin.x + 10 + 31, form3->origin.y + 40}); }), 5'000u);
  EXPECT_EQ(entry->caret, kHuge - 7);  // 31 px in, counting the 2 px hidden: after the third character
  EXPECT_LT(measured([&] { screens.TypeText("X"); }), 5'000u);
  EXPECT_EQ(screens.Text({Form3, "Text1"}).substr(kHuge - 8, 3), "wXw");
  for (EditKey key : {EditKey::Home, EditKey::End, EditKey::Backspace, EditKey::Left}) {
    EXPECT_LT(measured([&] { screens.PressEditKey(key); }), 5'000u);
  }
  EXPECT_EQ(entry->caret, kHuge - 1);
  EXPECT_EQ(entry->scroll, (EntryScroll{kHuge - 10, 2}));
  EntrySlice shown;
  EXPECT_LT(measured([&] {
              shown = EntryView(counting, entry->def->font, entry->text, EntryTextRoom(100)).Visible(entry->scroll, entry->caret, 100);
            }),
            5'000u);
  EXPECT_EQ(shown.text, "wwwXwwwwww");
  EXPECT_EQ(shown.x, -2);
  EXPECT_EQ(shown.caret_x, 88);
}

TEST_F(ScreenRuntime, EndingTheProgramHidesEverythingAndStopsInput) {
  screens.Show(Form3);
  screens.EndProgram();
  EXPECT_TRUE(screens.VisibleScreens().empty());
  screens.SetCaption({Form9, "Label1"}, "");
  screens.Click({15, 15});
  EXPECT_EQ(Log(), "");
}

TEST_F(ScreenRuntime, MisspeltReferencesAreProgrammingErrors) {
  EXPECT_THROW(screens.Caption({Form3, "Label7"}), std::logic_error);
  EXPECT_THROW(screens.Caption({Form3, "Text1"}), std::logic_error);  // wrong kind
  EXPECT_THROW(screens.Show(Form4), std::logic_error);               // no layout
  EXPECT_FALSE(screens.IsCreated(Form3));  // a bad reference creates nothing
}

// The error names the file and line where the bad reference was written.
TEST_F(ScreenRuntime, AMisspeltReferenceNamesWhereItWasWritten) {
  const ElementRef misspelt{Form3, "Lable1"};
  const std::string written_at = "unit/screen_manager_test.cpp:" + std::to_string(__LINE__ - 1);
  try {
    screens.Caption(misspelt);
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("Form3.Lable1 (named at " + written_at + ")"), std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace zerathon::testing
