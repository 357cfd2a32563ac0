#include "framework/text_edit.h"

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

}  // namespace
}  // namespace zerathon
