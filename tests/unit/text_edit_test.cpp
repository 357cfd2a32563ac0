#include "framework/text_edit.h"

#include "framework/grapheme_clusters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zerathon {
namespace {

TEST(TextEdit, KeysMoveAndDeleteWholeCharacters) {
  EditState s{"a\xC3\xA9z", 0};  // a, e-acute (two bytes), z
  ApplyKey(s, EditKey::End);
  EXPECT_EQ(s.caret, 4u);
  ApplyKey(s, EditKey::Left);
  ApplyKey(s, EditKey::Backspace);  // removes the whole e-acute
  EXPECT_EQ(s.text, "az");
  EXPECT_EQ(s.caret, 1u);
  ApplyKey(s, EditKey::Delete);
  EXPECT_EQ(s.text, "a");
  ApplyKey(s, EditKey::Home);
  ApplyKey(s, EditKey::Backspace);  // nothing before the caret
  ApplyKey(s, EditKey::Left);
  EXPECT_EQ(s.text, "a");
  EXPECT_EQ(s.caret, 0u);
}

TEST(TextEdit, InsertedTextIsOneCleanLine) {
  struct Case {
    std::string typed;
    std::string kept;
  };
  const Case cases[] = {
      {"1,250", "1,250"},
      {"first\nsecond", "first"},
      {"tab\there", "tabhere"},
      {"bad\xFF\xFEutf8", "badutf8"},
      {"\xE2\x82\xAC 5", "\xE2\x82\xAC 5"},
      {"cut\xE2\x82", "cut"},
  };
  for (const Case& c : cases) {
    EditState s;
    InsertText(s, c.typed);
    EXPECT_EQ(s.text, c.kept);
    EXPECT_EQ(s.caret, c.kept.size());
  }
}

// Pasted bytes that are not whole, valid characters of a single line are dropped byte
// by byte; everything valid around them is kept as it stands.
TEST(TextEdit, OnlyValidCharactersOfOneLineAreKept) {
  struct Case {
    const char* what;
    std::string pasted;
    std::string kept;
  };
  const Case cases[] = {
      {"surrogate half", "a\xED\xA0\x80z", "az"},
      {"low surrogate", "a\xED\xBF\xBFz", "az"},
      {"overlong three-byte zero", "a\xE0\x80\x80z", "az"},
      {"overlong two-byte slash", "a\xC0\xAFz", "az"},
      {"overlong four-byte", "a\xF0\x80\x80\x80z", "az"},
      {"past U+10FFFF", "a\xF4\x90\x80\x80z", "az"},
      {"lead byte past F4", "a\xF5\x80\x80\x80z", "az"},
      {"truncated at the end", "ab\xF0\x9F\x98", "ab"},
      {"truncated before a letter", "a\xE2\x82z", "az"},
      {"lone continuation bytes", "\x80" "a\xBFz", "az"},
      {"C1 control NEL", "a\xC2\x85z", "az"},
      {"C1 control CSI", "a\xC2\x9Bz", "az"},
      {"DEL", "a\x7Fz", "az"},
      {"NUL inside", std::string("a\0z", 3), "az"},
      {"escape", "a\x1B[2Jz", "a[2Jz"},
      {"line separator", "a\xE2\x80\xA8z", "az"},
      {"paragraph separator", "a\xE2\x80\xA9z", "az"},
      {"no-break space stays", "a\xC2\xA0z", "a\xC2\xA0z"},
      {"largest code point stays", "a\xF4\x8F\xBF\xBFz", "a\xF4\x8F\xBF\xBFz"},
      {"emoji stays", "\xF0\x9F\x9A\x80", "\xF0\x9F\x9A\x80"},
      {"last BMP character before surrogates stays", "\xED\x9F\xBF", "\xED\x9F\xBF"},
      {"carriage return ends the line", "a\rz", "a"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SanitizeLine(c.pasted), c.kept) << c.what;
  }
}

// Each step between boundaries reads one character, or the replacement character when
// its bytes are broken, and never reads past the text.
TEST(TextEdit, CharactersAreReadStepByStep) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<char32_t> read;
  };
  const Case cases[] = {
      {"ASCII", "Az", {U'A', U'z'}},
      {"two to four bytes", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x9A\x80", {U'\u00E9', U'\u4E2D', U'\U0001F680'}},
      {"surrogate", "\xED\xA0\x80", {U'\uFFFD'}},
      {"overlong", "\xC0\xAF", {U'\uFFFD'}},
      {"cut short at the end", "a\xE4\xB8", {U'a', U'\uFFFD'}},
      {"stray continuation", "\x80" "a", {U'\uFFFD', U'a'}},
  };
  for (const Case& c : cases) {
    std::vector<char32_t> read;
    for (std::size_t at = 0; at < c.text.size();) {
      const std::size_t next = NextBoundary(c.text, at);
      read.push_back(CharacterAt(c.text, at, next));
      at = next;
    }
    EXPECT_EQ(read, c.read) << c.what;
  }
}

// What a player sees as one character is one step of the caret and one key's erasing:
// each text is written as its clusters.
TEST(TextEdit, KeysMoveAndEraseWholeGraphemeClusters) {
  struct Case {
    const char* what;
    std::vector<std::string> clusters;
  };
  const Case cases[] = {
      {"plain letters", {"a", "b", "c"}},
      {"a skin tone", {"a", "\U0001F44D\U0001F3FD", "b"}},                               // thumbs up, medium
      {"two flags", {"\U0001F1E9\U0001F1EA", "\U0001F1EB\U0001F1F7"}},                  // DE, FR
      {"a flag and a lone indicator", {"\U0001F1E9\U0001F1EA", "\U0001F1EB", "x"}},
      {"a joined family", {"\U0001F468\u200D\U0001F469\u200D\U0001F467", "!"}},
      {"a rainbow flag", {"\U0001F3F3\uFE0F\u200D\U0001F308", "z"}},
      {"a keycap", {"1\uFE0F\u20E3", "2"}},
      {"combining marks", {"e\u0301\u0323", "z", "o\u0308"}},
      {"a Hangul syllable from jamo", {"\u1100\u1161\u11A8", "z"}},
      {"a Devanagari vowel sign", {"\u0915\u093F", "\u0916"}},
      {"a Thai vowel", {"\u0E01\u0E33", "\u0E02"}},
      {"an emoji modifier alone", {"\U0001F3FD", "a"}},
      {"a joiner between letters", {"a\u200D", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text;
    std::vector<std::size_t> ends;  // where each cluster ends
    for (const std::string& cluster : c.clusters) ends.push_back((text += cluster).size());
    // Right from the start stops at each cluster's end; Left from the end at each start.
    EditState s{text, 0};
    for (std::size_t end : ends) {
      ApplyKey(s, EditKey::Right);
      EXPECT_EQ(s.caret, end);
    }
    for (std::size_t i = ends.size(); i-- > 0;) {
      ApplyKey(s, EditKey::Left);
      EXPECT_EQ(s.caret, i == 0 ? 0 : ends[i - 1]);
    }
    // Backspace from the end and Delete from the start take one cluster each.
    EditState back{text, text.size()};
    EditState del{text, 0};
    for (std::size_t i = ends.size(); i-- > 0;) {
      ApplyKey(back, EditKey::Backspace);
      EXPECT_EQ(back.text, text.substr(0, i == 0 ? 0 : ends[i - 1]));
      ApplyKey(del, EditKey::Delete);
      EXPECT_EQ(del.text, text.substr(ends[ends.size() - 1 - i]));
    }
    // Left then typing lands between clusters, never inside one.
    EditState typed{text, text.size()};
    ApplyKey(typed, EditKey::Left);
    InsertText(typed, "X");
    const std::size_t last = ends.size() < 2 ? 0 : ends[ends.size() - 2];
    EXPECT_EQ(typed.text, text.substr(0, last) + "X" + c.clusters.back());
  }
}

// Clusters no player types (a letter under thousands of marks, a run of a hundred
// thousand regional indicators) are taken in pieces: a key looks only near the caret,
// still removes whole characters and leaves valid text.
TEST(TextEdit, HostileClustersAreErasedInPiecesOfWholeCharacters) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t unit;  // bytes of each character
  };
  const Case cases[] = {
      {"marks", "e" + [] {
         std::string marks;
         for (int i = 0; i < 5000; ++i) marks += "\u0301";
         return marks;
       }(), 2},
      {"indicators", [] {
         std::string flags;
         for (int i = 0; i < 100'000; ++i) flags += "\U0001F1E9";
         return flags;
       }(), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditState s{c.text, c.text.size()};
    ApplyKey(s, EditKey::Backspace);
    const std::size_t removed = c.text.size() - s.text.size();
    EXPECT_GT(removed, 0u);
    EXPECT_LE(removed, kClusterReach + 8);
    EXPECT_EQ(removed % c.unit, 0u);
    EXPECT_EQ(SanitizeLine(s.text), s.text);
    ApplyKey(s, EditKey::Left);
    EXPECT_LT(s.caret, s.text.size());
    EXPECT_GE(s.caret + kClusterReach + 8, s.text.size());
  }
}

}  // namespace
}  // namespace zerathon
