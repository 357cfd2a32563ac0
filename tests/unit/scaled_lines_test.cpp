// Where a label's lines go at a window's scale, with fake faces: 10 px a character at
// the display's size, and at twice the size 21 px, a pixel too wide, unless a line
// must fit a room (the real faces are then set narrower).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "campaign/game_fonts.h"
#include "framework/scaled_lines.h"
#include "tests/support/test_game.h"

namespace zerathon::testing {
namespace {

class WideScaledFont : public FixedFont {
 public:
  WideScaledFont() : FixedFont(21, 40) {}
  int FittedWidth(const FontStyle& font, std::string_view utf8, int room) const override {
    return std::min(TextWidth(font, utf8), room);
  }
};

TEST(ScaledLines, KeepTheBreaksFitTheRoomAndCutWhereTheScaledFacePassesTheEdge) {
  struct Case {
    std::string caption;
    Rect box;
    Align align;
    std::vector<std::string> texts;
    std::vector<Point> at;
    std::vector<int> rooms;
  };
  const Case cases[] = {
      // Fits at the display's size: drawn whole in the box's device width from its start.
      {"ab cd", {10, 0, 50, 40}, Align::Left, {"ab cd"}, {{0, 0}}, {100}},
      // The blanks that pushed a word down are not drawn; the next line keeps its place.
      {"abc    de", {0, 0, 60, 40}, Align::Left, {"abc", "de"}, {{0, 0}, {0, 40}}, {120, 120}},
      // Centred by the width as drawn: 4 characters fitted to 120 device pixels.
      {"abcd", {0, 0, 60, 20}, Align::Centre, {"abcd"}, {{18, 0}}, {120}},
      // Too long at the display's size: cut where 21-pixel characters pass 60 device
      // pixels (the third), and one more.
      {"abcdefghij", {0, 0, 30, 20}, Align::Left, {"abcd"}, {{0, 0}}, {0}},
  };
  const FixedFont display;
  const WideScaledFont scaled;
  const DisplayProjection twice(Rect{0, 0, 2 * kDisplayWidth, 2 * kDisplayHeight});
  for (const Case& c : cases) {
    const auto lines = LayoutLabelText(c.caption, Vorunda(14.25), c.box.width, c.box.height, c.align, display);
    std::vector<std::string> texts;
    std::vector<Point> at;
    std::vector<int> rooms;
    for (const ScaledLine& line : PlaceLinesAtScale(lines, Vorunda(14.25), c.box, c.align, twice, display, scaled)) {
      texts.emplace_back(line.text);
      at.push_back(line.at);
      rooms.push_back(line.room);
    }
    EXPECT_EQ(texts, c.texts) << c.caption;
    EXPECT_EQ(at, c.at) << c.caption;
    EXPECT_EQ(rooms, c.rooms) << c.caption;
  }
}

// At the display's own size nothing moves: the lines are the layout's, without the
// blanks at their ends.
TEST(ScaledLines, AtTheDisplaysSizeTheLinesAreTheLayouts) {
  const FixedFont font;
  const Rect box{100, 50, 75, 60};
  for (const Align align : {Align::Left, Align::Centre}) {
    const auto lines = LayoutLabelText("one two three  four", Vorunda(14.25), box.width, box.height, align, font);
    const auto placed = PlaceLinesAtScale(lines, Vorunda(14.25), box, align, DisplayProjection(), font, font);
    ASSERT_EQ(placed.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(placed[i].at, (Point{lines[i].x, lines[i].y}));
      EXPECT_EQ(placed[i].text, lines[i].text.substr(0, lines[i].text.find_last_not_of(' ') + 1));
    }
  }
}

}  // namespace
}  // namespace zerathon::testing
