// Right-to-left names with the real faces and no display: every character's script
// comes from HarfBuzz, Hebrew reads right to left and Arabic joins, a line mixing them
// with Latin and digits is drawn in the bidirectional algorithm's order, and the caret
// and a click inside such a name agree with what is drawn.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/sdl/font_library.h"
#include "app/sdl/shaping_scripts.h"
#include "campaign/game_fonts.h"
#include "framework/entry_view.h"
#include "framework/text_edit.h"

namespace zerathon::sdl {
namespace {

const FontStyle kNameStyle{kVorundaFamily, 35};

TEST(RightToLeft, EveryCharactersScriptComesFromHarfBuzz) {
  struct Case {
    char32_t c;
    const char* script;  // nullptr: shared by every script
  };
  const Case cases[] = {
      {U'A', "Latn"},  {U'ж', "Cyrl"},  {U'א', "Hebr"},  {U'ب', "Arab"}, {U'क', "Deva"},
      {U'ก', "Thai"},  {U'ሀ', "Ethi"},  {U'ა', "Geor"},  {U'Ꮳ', "Cher"}, {U'中', "Hani"},
      {U' ', nullptr}, {U'7', nullptr}, {U'\u0301', nullptr},  // a combining accent
  };
  for (const Case& c : cases) {
    const char* script = ShapingScript(c.c);
    if (c.script == nullptr) {
      EXPECT_EQ(script, nullptr) << "U+" << std::hex << static_cast<unsigned>(c.c);
    } else {
      ASSERT_NE(script, nullptr) << "U+" << std::hex << static_cast<unsigned>(c.c);
      EXPECT_STREQ(script, c.script);
    }
  }
  EXPECT_EQ(ShapingScript(U'x'), ShapingScript(U'y')) << "one kept tag per script";
}

// The columns of a line image that hold ink.
std::vector<bool> InkColumns(SDL_Surface* s) {
  std::vector<bool> ink(static_cast<std::size_t>(s->w), false);
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g, &b, &a);
      if (a > 128) ink[static_cast<std::size_t>(x)] = true;
    }
  }
  return ink;
}

// Alef then a wide run of nun typed: the alef is drawn at the right end.
TEST(RightToLeft, HebrewReadsRightToLeft) {
  FontLibrary fonts;
  const int alef = fonts.TextWidth(kNameStyle, "א");
  const int rest = fonts.TextWidth(kNameStyle, "ננננ");
  SDL_Surface* line = fonts.RenderLine(kNameStyle, "אננננ", colors::kWhite);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->w, fonts.TextWidth(kNameStyle, "אננננ"));
  SDL_Surface* alone = fonts.RenderLine(kNameStyle, "א", colors::kWhite);
  ASSERT_NE(alone, nullptr);
  // The alef's ink sits in the last alef-wide columns, not the first.
  const std::vector<bool> ink = InkColumns(line);
  const std::vector<bool> alef_ink = InkColumns(alone);
  for (int x = 0; x < alef; ++x) {
    EXPECT_EQ(ink[static_cast<std::size_t>(line->w - alef + x)], alef_ink[static_cast<std::size_t>(x)]) << x;
  }
  EXPECT_GE(line->w, alef + rest - 2);
  SDL_FreeSurface(line);
  SDL_FreeSurface(alone);
}

// Joined Arabic letters take their narrower connected forms: three beh in a row are
// narrower than three set apart.
TEST(RightToLeft, ArabicLettersJoin) {
  FontLibrary fonts;
  const int joined = fonts.TextWidth(kNameStyle, "ببب");
  const int apart = fonts.TextWidth(kNameStyle, "ب ب ب") - 2 * fonts.TextWidth(kNameStyle, " ");
  EXPECT_LT(joined, apart);
}

TEST(RightToLeft, AMixedLineIsDrawnInVisualOrder) {
  FontLibrary fonts;
  struct Case {
    std::string line;
    std::vector<std::string> drawn;  // the runs from left to right
  };
  const Case cases[] = {
      // The Hebrew letters come from another face than the blank between them.
      {"Admiral שלום עולם", {"Admiral ", "עולם", " ", "שלום"}},
      // Between two Hebrew words the digits read left to right, the words right to left.
      {"שלום 123 עולם", {"עולם", " ", "123", " ", "שלום"}},
      {"Kirk", {"Kirk"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> drawn;
    for (const auto& [text, face] : fonts.DrawnRuns(kNameStyle, c.line)) drawn.emplace_back(text);
    EXPECT_EQ(drawn, c.drawn) << c.line;
    EXPECT_EQ(fonts.DrawnInOrder(kNameStyle, c.line), c.line == "Kirk") << c.line;
  }
}

// In a name mixing Latin and Hebrew, each caret position is drawn at the edge of the
// character before it as drawn, and a click there puts the caret where it is drawn.
TEST(RightToLeft, TheCaretAndClicksFollowTheDrawing) {
  FontLibrary fonts;
  const std::string name = "Ab שלום Cd";
  const EntryView view(fonts, kNameStyle, name, 1000);
  const std::size_t hebrew = name.find("ש");
  // Inside the Hebrew word the caret moves left as the text goes on.
  int before = fonts.CaretX(kNameStyle, name, hebrew + 2);
  for (std::size_t at = hebrew + 4; at <= hebrew + 8; at += 2) {
    const int x = fonts.CaretX(kNameStyle, name, at);
    EXPECT_LT(x, before) << at;
    before = x;
  }
  EXPECT_EQ(fonts.CaretX(kNameStyle, name, 2), fonts.TextWidth(kNameStyle, "Ab"));
  EXPECT_EQ(fonts.CaretX(kNameStyle, name, name.size()), fonts.TextWidth(kNameStyle, name));
  for (std::size_t at = 0; at <= name.size(); at = NextBoundary(name, at)) {
    const int x = fonts.CaretX(kNameStyle, name, at);
    const std::size_t clicked = view.CaretAt(EntryScroll{}, x);
    EXPECT_EQ(fonts.CaretX(kNameStyle, name, clicked), x) << "caret " << at << " clicked back as " << clicked;
    const EntrySlice shown = view.Visible(EntryScroll{}, at, 1000);
    ASSERT_TRUE(shown.caret_x.has_value());
    EXPECT_EQ(*shown.caret_x, x) << at;
    if (at == name.size()) break;
  }
}

}  // namespace
}  // namespace zerathon::sdl
