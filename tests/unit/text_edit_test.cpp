#include "framework/text_edit.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zerathon
