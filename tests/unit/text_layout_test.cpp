// Label text layout with a fake font of 10 px a character and 20 px a line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/text_layout.h"
#include "tests/support/test_game.h"

namespace zerathon::testing {
namespace {

std::vector<std::string> Lines(std::string_view caption, int width, int height = 1000, Align align = Align::Left,
                               std::vector<int>* xs = nullptr) {
  FixedFont font;
  std::vector<std::string> out;
  for (const TextLine& line : LayoutLabelText(caption, Vorunda(14.25), width, height, align, font)) {
    out.emplace_back(line.text);
    if (xs != nullptr) xs->push_back(line.x);
  }
  return out;
}

using V = std::vector<std::string>;

TEST(LabelTextLayout, BreaksAtBlanksMeasuringBlanksLikeCharacters) {
  struct Case {
    std::string caption;
    int width;
    V lines;
  };
  const Case cases[] = {
      {"", 100, {}},
      {"short", 100, {"short"}},
      {"one two three", 70, {"one two ", "three"}},         // the blank at the break hangs at the line's end
      {"ab cd", 50, {"ab cd"}},                             // exactly fits
      {"   indented", 200, {"   indented"}},               // leading blanks indent
      {"end." + std::string(12, ' ') + "Next", 100, {"end." + std::string(12, ' '), "Next"}},  // a run pushes
      {"IPX Network", 49, {"IPX ", "Network"}},            // too-wide word stands alone, cut by the drawing
      {"aaaaaaaaaaaa b", 50, {"aaaaaaaaaaaa ", "b"}},
      {"a\r\nb", 100, {"a", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.caption, c.width), c.lines) << '"' << c.caption << '"';
}

TEST(LabelTextLayout, LinesBelowTheBoxAreCutOff) {
  EXPECT_EQ(Lines("aa bb cc dd", 20, 40), (V{"aa ", "bb "}));
  // A line that starts inside the box is kept for the drawing to clip.
  EXPECT_EQ(Lines("aa bb", 20, 21).size(), 2u);
}

TEST(LabelTextLayout, CentresEachLineWithoutItsTrailingBlanks) {
  std::vector<int> xs;
  Lines("ab   ", 100, 1000, Align::Centre, &xs);
  EXPECT_EQ(xs, (std::vector<int>{40}));
  xs.clear();
  Lines("abcdefghijklmnop", 100, 1000, Align::Centre, &xs);
  EXPECT_EQ(xs, (std::vector<int>{0}));  // too wide: cut at the right edge
}

}  // namespace
}  // namespace zerathon::testing
