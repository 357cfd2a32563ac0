// The keys that work the buttons, on each kind of screen the game has: Tab and
// Shift+Tab walk the focus order and show the ring, Enter and Space press the focused
// element as a click does, Enter in an entry confirms, Escape cancels.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "campaign/campaign_state.h"
#include "campaign/command_screen.h"
#include "campaign/ship_movement.h"
#include "framework/keyboard_focus.h"
#include "frontend/setup_screens.h"
#include "frontend/title_screens.h"
#include "tests/support/test_game.h"

namespace zerathon::testing {
namespace {

using enum FocusKey;

struct KeyCase {
  const char* what;
  ScreenId shown;                      // shown over the title screen; Form1 for none
  std::vector<FocusKey> keys;
  std::optional<ElementRef> pressed;   // what the keys pressed last, as a click would
  std::optional<ElementRef> ring;      // where the ring is afterwards
};

class KeyboardFocus : public TestGame {
 protected:
  std::optional<FocusRing> RingOn(ElementRef element) {
    const Screen* screen = screens.FindScreen(element.screen);
    return RingAround(*screen, static_cast<int>(screen->Find(element.element) - screen->elements.data()));
  }
};

TEST_F(KeyboardFocus, KeySequencesOnEachKindOfScreen) {
  using namespace frontend;
  const KeyCase cases[] = {
      // The title screen: pictures and a label, no entry and no cancel.
      {"title: nothing has focus at first", Form1, {}, std::nullopt, std::nullopt},
      {"title: Enter with nothing focused", Form1, {Enter, Space}, std::nullopt, std::nullopt},
      {"title: Tab reaches the first banner", Form1, {Tab}, std::nullopt, SinglePlayerBanner},
      {"title: Tab in the layout's order", Form1, {Tab, Tab, Tab, Tab}, std::nullopt, CreditsLink},
      {"title: Tab wraps around", Form1, {Tab, Tab, Tab, Tab, Tab}, std::nullopt, SinglePlayerBanner},
      {"title: Shift+Tab starts from the end", Form1, {ShiftTab}, std::nullopt, CreditsLink},
      {"title: Shift+Tab goes back", Form1, {Tab, Tab, ShiftTab}, std::nullopt, SinglePlayerBanner},
      {"title: Escape has nothing to cancel", Form1, {Tab, Escape}, std::nullopt, SinglePlayerBanner},
      // Pressing the banner opens the game menu, which nothing in it has focused yet.
      {"title: Enter presses the banner", Form1, {Tab, Enter}, SinglePlayerBanner, std::nullopt},
      {"title: Space presses it too", Form1, {Tab, Space}, SinglePlayerBanner, std::nullopt},
      {"menu: the choice then Enter", Form1, {Tab, Enter, Tab, Enter}, NewGameChoice, kNameEntry},
      // A yes-or-no question.
      {"exit question: Escape says no", Form2, {Escape}, CancelExitButton, std::nullopt},
      {"exit question: Tab to the check-mark", Form2, {Tab}, std::nullopt, ConfirmExitButton},
      {"exit question: Shift+Tab to the no-entry sign, Space", Form2, {ShiftTab, Space}, CancelExitButton,
       std::nullopt},
      // A form with entries: the name entry has the focus from the start.
      {"setup: Enter in the name entry confirms", Form3, {Enter}, ConfirmSetupButton, std::nullopt},
      {"setup: Space in an entry is typing", Form3, {Space}, std::nullopt, std::nullopt},
      {"setup: Tab to the credits entry", Form3, {Tab}, std::nullopt, kCreditsEntry},
      {"setup: Tab, Tab to the check-mark", Form3, {Tab, Tab}, std::nullopt, ConfirmSetupButton},
      {"setup: Shift+Tab to the no-entry sign", Form3, {ShiftTab}, std::nullopt, CancelSetupButton},
      {"setup: Escape cancels", Form3, {Escape}, CancelSetupButton, std::nullopt},
      // The destination prompt: its sector entry has the focus from the start.
      {"destination: Enter in the entry moves", Form14, {Enter}, campaign::ConfirmMoveButton, std::nullopt},
      {"destination: Escape cancels", Form14, {Escape}, campaign::CancelMoveButton, std::nullopt},
      {"destination: Shift+Tab to the no-entry sign", Form14, {ShiftTab}, std::nullopt, campaign::CancelMoveButton},
      // A picture to choose and a way back.
      {"empire: Escape goes back", Form4, {Escape}, BackToSetupButton, std::nullopt},
      {"empire: Tab to the Accord", Form4, {Tab}, std::nullopt, AccordPicture},
      // A notice with only a check-mark: nothing to cancel.
      {"notice: Escape leaves it open", Form30, {Escape}, std::nullopt, std::nullopt},
      {"notice: Tab, Enter closes it", Form30, {Tab, Enter}, CloseInvalidEntryButton, std::nullopt},
      // The command screen: labels as buttons.
      {"command: Shift+Tab to Save Game", Form5, {ShiftTab}, std::nullopt, campaign::SaveGameCommand},
      {"command: Tab to the starship button", Form5, {Tab}, std::nullopt, campaign::StarshipButton},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenManager fresh(catalog);
    fresh.SetFontMetrics(&font);
    fresh.Show(Form1);
    fresh.Show(c.shown);
    for (FocusKey key : c.keys) fresh.PressFocusKey(key);
    EXPECT_EQ(fresh.TakeClicked(), c.pressed);
    if (c.ring) {
      const Screen* screen = fresh.FindScreen(c.ring->screen);
      const int index = static_cast<int>(screen->Find(c.ring->element) - screen->elements.data());
      EXPECT_EQ(fresh.FocusRingToDraw(), RingAround(*screen, index));
    } else {
      EXPECT_EQ(fresh.FocusRingToDraw(), std::nullopt);
    }
  }
}

// A click hides the ring; the next Enter only shows it again, so the player sees what
// a key would press before it presses anything.
TEST_F(KeyboardFocus, AClickHidesTheRingAndTheNextKeyOnlyShowsIt) {
  screens.PressFocusKey(Tab);
  screens.Click({900, 20});  // the title screen's bare background
  EXPECT_EQ(screens.FocusRingToDraw(), std::nullopt);
  screens.PressFocusKey(Enter);
  EXPECT_EQ(screens.TakeClicked(), std::nullopt);
  EXPECT_EQ(screens.FocusRingToDraw(), RingOn(frontend::SinglePlayerBanner));
  screens.PressFocusKey(Enter);
  EXPECT_EQ(screens.TakeClicked(), frontend::SinglePlayerBanner);
}

// The ring is drawn again where it was and where it goes, and mouse play draws
// nothing more than before.
TEST_F(KeyboardFocus, TheRingsOldAndNewPlacesAreDrawnAgain) {
  screens.TakeDirtyRegion();
  screens.Click({900, 20});
  EXPECT_EQ(screens.TakeDirtyRegion(), std::nullopt);
  screens.PressFocusKey(Tab);
  const Rect first = RingOn(frontend::SinglePlayerBanner)->box;
  EXPECT_EQ(screens.TakeDirtyRegion(), first);
  screens.PressFocusKey(Enter);  // the game menu opens over the title screen
  const std::optional<Rect> dirty = screens.TakeDirtyRegion();
  ASSERT_TRUE(dirty.has_value());
  EXPECT_EQ(Intersection(*dirty, first), first);
}

// Keys press exactly what clicks press: a campaign started and saved without the mouse.
TEST_F(KeyboardFocus, ACampaignStartsFromTheKeyboardAlone) {
  for (FocusKey key : {Tab, Enter, Tab, Enter}) screens.PressFocusKey(key);
  screens.TypeText("Kay Ferro");
  screens.PressFocusKey(Tab);
  screens.TypeText("5000");
  screens.PressFocusKey(Enter);
  ASSERT_TRUE(Visible(Form4));
  for (FocusKey key : {Tab, Enter}) screens.PressFocusKey(key);
  ASSERT_TRUE(Visible(Form5));
  EXPECT_EQ(screens.Caption(campaign::PlayerName), "Kay Ferro");
}

}  // namespace
}  // namespace zerathon::testing
