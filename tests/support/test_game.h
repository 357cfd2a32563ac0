#pragma once
// A headless game for tests: the whole screen catalogue and a ScreenManager with the
// title screen shown, as at program start, measuring text with a fake font. Tests
// include the headers of the screens they name.
#include <gtest/gtest.h>

#include <string_view>

#include "app/game_catalog.h"
#include "campaign/linked_screens.h"
#include "framework/screen_manager.h"
#include "tests/support/fixed_font.h"

namespace zerathon::testing {

class TestGame : public ::testing::Test {
 protected:
  // Without a save file: "Save Game" shows the failure notice.
  TestGame() : TestGame(GameContext{}) {}
  explicit TestGame(const GameContext& context) : catalog(BuildGameCatalog(context)), screens(catalog) {
    screens.SetFontMetrics(&font);
    screens.Show(Form1);
  }

  // Clicks an element of a visible screen at its centre, as a player would; fails
  // the test when the screen is hidden.
  void Click(ElementRef element) { screens.ClickElement(element); }
  bool Visible(ScreenId id) const { return screens.IsVisible(id); }

  // A campaign started as a player starts one: "Single Player", "New Game", the name
  // and the credits, the check-mark, then the Accord.
  void StartNewCampaign(std::string_view name, std::string_view credits);
  // "Move Ship", the code typed into the destination prompt, then its check-mark.
  void MoveTo(std::string_view code);

  FixedFont font;
  ScreenCatalog catalog;
  ScreenManager screens;
};

}  // namespace zerathon::testing
