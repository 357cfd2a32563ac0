// Label text layout with a fake font of 10 px a character and 20 px a line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/text_layout.h"
#include "tests/support/framework_fixture.h"

namespace zerathon::testing {
namespace {

std::vector<std::string> Lines(std::string_view caption, int width, int height = 1000, Align align = Align::Left,
                               std::vector<int>* xs = nullptr) {
  FixedFont font;
  std::vector<std::string> out;
  for (const TextLine& line : LayoutLabelText(caption, kTestFont, width, height, align, font)) {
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
      // A run of blanks pushes the next word down; what hangs past the edge is cut
      // after the first character beyond it, as nothing further can be seen.
      {"end." + std::string(12, ' ') + "Next", 100, {"end." + std::string(7, ' '), "Next"}},
      {"IPX Network", 49, {"IPX ", "Netwo"}},              // too-wide word stands alone, cut at the edge
      {"aaaaaaaaaaaa b", 50, {"aaaaaa", "b"}},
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

// A caption of a million characters costs what its box shows: each line is cut just
// past the right edge, lines below the box are never laid out, and only a few times
// the box's worth of text is measured.
TEST(LabelTextLayout, HugeCaptionsCostWhatTheBoxShows) {
  const std::size_t kHuge = 1'000'000;
  struct Case {
    const char* what;
    std::string caption;
    V lines;
  };
  const Case cases[] = {
      {"one word", std::string(kHuge, 'a'), {std::string(11, 'a')}},
      {"words", [] { std::string s; while (s.size() < kHuge) s += "ab cd "; return s; }(), {"ab cd ab ", "cd ab cd "}},
      {"blanks, then a word", "x" + std::string(kHuge, ' ') + "word", {"x" + std::string(10, ' '), "word"}},
      {"a word, then a long one", "abc " + std::string(kHuge, 'z') + " tail", {"abc ", std::string(11, 'z')}},
      {"two long words", std::string(kHuge, 'p') + " " + std::string(kHuge, 'q'), {std::string(11, 'p'), std::string(11, 'q')}},
  };
  for (const Case& c : cases) {
    CountingFont font;
    std::vector<std::string> lines;
    for (const TextLine& line : LayoutLabelText(c.caption, kTestFont, 100, 40, Align::Left, font)) {
      lines.emplace_back(line.text);
    }
    EXPECT_EQ(lines, c.lines) << c.what;
    EXPECT_LT(font.measured, 20'000u) << c.what;
  }
}

}  // namespace
}  // namespace zerathon::testing
