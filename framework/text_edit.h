#pragma once
// Editing of one line of UTF-8 text with a caret, as a text entry does it. Pure
// functions of the text and caret; the caret is a byte offset on a character boundary,
// and the keys move it and erase by grapheme cluster (what the player sees as one).
#include <cstddef>
#include <string>
#include <string_view>

namespace zerathon {

struct EditState {
  std::string text;
  std::size_t caret = 0;
};

enum class EditKey { Backspace, Delete, Left, Right, Home, End };

// Inserts typed or pasted text at the caret; only the first line of it, and nothing
// that is not valid UTF-8 text (control characters are dropped).
void InsertText(EditState& state, std::string_view utf8);
void ApplyKey(EditState& state, EditKey key);

// The code point of the character text[from, to), as the boundaries step over it, or
// U+FFFD when those bytes are not one valid UTF-8 sequence.
char32_t CharacterAt(std::string_view text, std::size_t from, std::size_t to);

// The byte offset of the character boundary before / after `at`.
std::size_t PreviousBoundary(std::string_view text, std::size_t at);
std::size_t NextBoundary(std::string_view text, std::size_t at);

// Keeps only the first line of pasted text and drops what is not valid UTF-8
// (surrogates, overlong forms, code points past U+10FFFF, broken sequences), control
// characters and the line and paragraph separators, so an entry holds one clean line.
std::string SanitizeLine(std::string_view typed);

}  // namespace zerathon
