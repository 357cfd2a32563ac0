#pragma once
// A headless game for tests: the whole screen catalogue and a ScreenManager with the
// title screen shown, as at program start; plus a fake font with fixed advances.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "app/game_catalog.h"
#include "framework/screen_manager.h"
#include "framework/text_layout.h"

namespace zerathon::testing {

// Every character is `advance` pixels wide, lines are `line_height` apart.
class FixedFont : public FontMetrics {
 public:
  explicit FixedFont(int advance = 10, int line_height = 20) : advance_(advance), line_height_(line_height) {}
  int TextWidth(const FontStyle&, std::string_view utf8) const override;
  int LineHeight(const FontStyle&) const override { return line_height_; }

 private:
  int advance_;
  int line_height_;
};

// Counts the bytes it is asked to measure, to show what an operation costs.
class CountingFont : public FixedFont {
 public:
  int TextWidth(const FontStyle& font, std::string_view utf8) const override {
    measured += utf8.size();
    return FixedFont::TextWidth(font, utf8);
  }
  mutable std::size_t measured = 0;
};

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
