// Names in any script, drawn with the real faces and no display: every character is
// drawn by a face that has its glyph (so no placeholder box appears), the measured
// width is the drawn width, and Latin text stays in the family's own face.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game_catalog.h"
#include "app/sdl/font_library.h"
#include "campaign/game_fonts.h"
#include "framework/screen_catalog.h"
#include "framework/text_layout.h"

namespace zerathon::sdl {
namespace {

const FontStyle kName{kVorundaFamily, 35};
// Each family at the name's size, with the family's own weight.
const FontStyle kEveryFamily[] = {kName, {kVorundaFilmFamily, 35}, {kVorrakStilletoFamily, 35, 500}};

std::vector<Uint32> CodePoints(std::string_view utf8) {
  std::vector<Uint32> out;
  const std::string text(utf8);
  Uint32* ucs4 = reinterpret_cast<Uint32*>(SDL_iconv_utf8_ucs4(text.c_str()));
  for (Uint32* c = ucs4; c != nullptr && *c != 0; ++c) out.push_back(*c);
  SDL_free(ucs4);
  return out;
}

Uint8 AlphaAt(SDL_Surface* s, int x, int y) {
  const Uint32 pixel = static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
  Uint8 r, g, b, a;
  SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
  return a;
}

// The lowest row with ink between columns [from, to), or -1.
int LowestInk(SDL_Surface* s, int from, int to) {
  for (int y = s->h - 1; y >= 0; --y) {
    for (int x = from; x < to; ++x) {
      if (AlphaAt(s, x, y) > 128) return y;
    }
  }
  return -1;
}

struct ScriptName {
  const char* script;
  const char* name;
};

class NamesInEveryScript : public ::testing::TestWithParam<ScriptName> {
 protected:
  FontLibrary fonts;
};

TEST_P(NamesInEveryScript, EveryCharacterIsDrawnByAFaceThatHasIt) {
  const std::string name = GetParam().name;
  for (const FontStyle& font : kEveryFamily) {
    auto runs = fonts.DrawnRuns(font, name);
    for (const auto& [text, face] : runs) {
      for (Uint32 c : CodePoints(text)) {
        EXPECT_NE(TTF_GlyphIsProvided32(face, c), 0) << name << ": U+" << std::hex << c << " in "
                                                     << TTF_FontFaceFamilyName(face);
      }
    }
    // Drawn left to right, right-to-left runs come in another order than typed.
    std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.first.data() < b.first.data(); });
    std::string drawn;
    for (const auto& [text, face] : runs) drawn += text;
    EXPECT_EQ(drawn, name) << "the runs cover the whole name";
  }
}

// All the ink the faces give each run, so a line that cuts off marks or accents shows.
long InkOf(SDL_Surface* s) {
  long ink = 0;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) ink += AlphaAt(s, x, y);
  }
  return ink;
}

TEST_P(NamesInEveryScript, MeasuredWidthIsDrawnWidthAndNothingIsCut) {
  const std::string name = GetParam().name;
  SDL_Surface* line = fonts.RenderLine(kName, name, 0x00FFFFFF);
  ASSERT_NE(line, nullptr) << name;
  EXPECT_EQ(line->w, fonts.TextWidth(kName, name)) << name;
  long runs_ink = 0;
  for (const auto& [text, face] : fonts.DrawnRuns(kName, name)) {
    SDL_Surface* run = TTF_RenderUTF8_Blended(face, std::string(text).c_str(), SDL_Color{255, 255, 255, 255});
    if (run == nullptr) continue;  // only blanks
    runs_ink += InkOf(run);
    SDL_FreeSurface(run);
  }
  EXPECT_GT(runs_ink, 0) << name;
  EXPECT_EQ(InkOf(line), runs_ink) << name;
  SDL_FreeSurface(line);
}

INSTANTIATE_TEST_SUITE_P(Names, NamesInEveryScript,
                         ::testing::Values(ScriptName{"Greek", "Αλέξανδρος Παπαδόπουλος"},
                                           ScriptName{"Cyrillic", "Юрий Гагарин"},
                                           ScriptName{"Hebrew", "אילן רמון"},
                                           ScriptName{"Arabic", "سلطان بن سلمان"},
                                           ScriptName{"Chinese", "杨利伟"},
                                           ScriptName{"Japanese", "秋山豊寛 あきやま"},
                                           ScriptName{"Korean", "이소연"},
                                           ScriptName{"Emoji", "Ace 🚀 ⭐️"},
                                           ScriptName{"Mixed", "Jean-Loup Chrétien, Ж 中 ☺"},
                                           ScriptName{"Accented", "Ёлкин Ősz Ángel"}),
                         [](const auto& test) { return std::string(test.param.script); });

TEST(NamesInEveryScriptFaces, LatinTextStaysInTheFamilysOwnFace) {
  FontLibrary fonts;
  std::string ascii;
  for (char c = ' '; c <= '~'; ++c) ascii += c;
  for (const FontStyle& font : kEveryFamily) {
    TTF_Font* own = fonts.Open(font);
    const auto name = fonts.DrawnRuns(font, "Admiral Kirk  of the  United Accord");
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].second, own);
    // A face may lack a few signs; only those go to another face.
    for (const auto& [text, face] : fonts.DrawnRuns(font, ascii)) {
      for (Uint32 c : CodePoints(text)) {
        EXPECT_EQ(face == own, TTF_GlyphIsProvided32(own, c) != 0) << "'" << static_cast<char>(c) << "'";
      }
    }
  }
}

TEST(NamesInEveryScriptFaces, EveryTextOfTheScreensStaysInItsOwnFace) {
  FontLibrary fonts;
  const ScreenCatalog catalog = BuildGameCatalog();
  for (const ScreenLayout* layout : catalog.All()) {
    for (const ElementDef& e : layout->elements) {
      if (e.text.empty()) continue;
      const auto runs = fonts.DrawnRuns(e.font, e.text);
      ASSERT_EQ(runs.size(), 1u) << ScreenName(layout->id) << "." << e.name;
      EXPECT_EQ(runs[0].second, fonts.Open(e.font)) << ScreenName(layout->id) << "." << e.name;
    }
  }
}

// Letters of these scripts join and reorder only when shaped as their script: the
// shaped line has another width than the letters set side by side.
TEST(NamesInEveryScriptFaces, ScriptsOfIndiaAreShaped) {
  FontLibrary fonts;
  for (const char* name : {"हिन्दी", "नमस्ते", "தமிழ்"}) {
    const auto runs = fonts.DrawnRuns(kName, name);
    ASSERT_EQ(runs.size(), 1u) << name;
    for (Uint32 c : CodePoints(name)) EXPECT_NE(TTF_GlyphIsProvided32(runs[0].second, c), 0) << name;
    const int shaped = fonts.TextWidth(kName, name);
    SDL_Surface* line = fonts.RenderLine(kName, name, 0x00FFFFFF);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->w, shaped) << name;
    SDL_FreeSurface(line);
    TTF_SetFontScriptName(runs[0].second, "Zzzz");
    int unshaped = 0;
    int height = 0;
    TTF_SizeUTF8(runs[0].second, name, &unshaped, &height);
    EXPECT_NE(shaped, unshaped) << name;
  }
}

TEST(NamesInEveryScriptFaces, FallbackLettersSitOnTheSameBaseline) {
  FontLibrary fonts;
  // Capital letters without descenders: the lowest ink of each part is the baseline.
  const int latin = fonts.TextWidth(kName, "HEH");
  SDL_Surface* line = fonts.RenderLine(kName, "HEHПНП", 0x00FFFFFF);
  ASSERT_NE(line, nullptr);
  const int latin_base = LowestInk(line, 0, latin);
  const int cyrillic_base = LowestInk(line, latin, line->w);
  EXPECT_NEAR(latin_base, cyrillic_base, 1);
  SDL_FreeSurface(line);
}

TEST(NamesInEveryScriptFaces, CharactersNoFaceHasStayInTheRunBeforeThem) {
  FontLibrary fonts;
  // A private-use character from the last plane: no installed face has it.
  const std::string name = "Ж\U0010FFFDЖ";
  const auto runs = fonts.DrawnRuns(kName, name);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].first, name);
}

// Captions are not checked as entries are: broken UTF-8 is split, measured and drawn
// without reading past the text.
TEST(NamesInEveryScriptFaces, MalformedTextIsMeasuredAsDrawn) {
  FontLibrary fonts;
  for (const std::string text : {"Ж\xE0\x80", "\x80Ж", "Ж\xF4\x90\x80\x80" "a", "\xFF", "a\xC3"}) {
    std::string drawn;
    for (const auto& run : fonts.DrawnRuns(kName, text)) drawn += run.first;
    EXPECT_EQ(drawn, text);
    SDL_Surface* line = fonts.RenderLine(kName, text, 0x00FFFFFF);
    if (line == nullptr) continue;
    EXPECT_EQ(line->w, fonts.TextWidth(kName, text));
    SDL_FreeSurface(line);
  }
}

}  // namespace
}  // namespace zerathon::sdl
