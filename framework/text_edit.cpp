#include "framework/text_edit.h"

#include <utf8cpp/utf8.h>

#include "framework/grapheme_clusters.h"

#include <algorithm>
#include <cstdint>

namespace zerathon {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Characters a single line never holds: C0 and C1 controls, DEL, and the line and
// paragraph separators (line breaks end the pasted text before they get here).
bool KeptInLine(std::uint32_t code_point) {
  if (code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F)) return false;
  return code_point != 0x2028 && code_point != 0x2029;
}

// Appends the characters of `valid` (well-formed UTF-8) that a line may hold.
void AppendKept(std::string& out, std::string_view valid) {
  for (auto it = valid.begin(); it != valid.end();) {
    const auto from = it;
    if (KeptInLine(utf8::unchecked::next(it))) out.append(from, it);
  }
}

}  // namespace

std::string SanitizeLine(std::string_view typed) {
  const std::string_view line = typed.substr(0, typed.find_first_of("\r\n"));
  std::string out;
  out.reserve(line.size());
  // Each byte that does not start a whole, shortest-form character of Unicode is
  // dropped alone, so the text after a broken sequence is kept.
  for (auto it = line.begin(); it != line.end();) {
    const auto bad = utf8::find_invalid(it, line.end());
    AppendKept(out, std::string_view(it, bad));
    it = bad == line.end() ? bad : bad + 1;
  }
  return out;
}

char32_t CharacterAt(std::string_view text, std::size_t from, std::size_t to) {
  if (from >= to || to > text.size()) return U'\uFFFD';
  const std::string_view bytes = text.substr(from, to - from);
  if (utf8::find_invalid(bytes.begin(), bytes.end()) != bytes.end()) return U'\uFFFD';
  auto it = bytes.begin();
  const char32_t c = utf8::unchecked::next(it);
  return it == bytes.end() ? c : U'\uFFFD';
}

std::size_t PreviousBoundary(std::string_view text, std::size_t at) {
  at = std::min(at, text.size());
  if (at == 0) return 0;
  std::size_t i = at - 1;
  while (i > 0 && IsContinuation(static_cast<unsigned char>(text[i]))) --i;
  return i;
}

std::size_t NextBoundary(std::string_view text, std::size_t at) {
  if (at >= text.size()) return text.size();
  std::size_t i = at + 1;
  while (i < text.size() && IsContinuation(static_cast<unsigned char>(text[i]))) ++i;
  return i;
}

void InsertText(EditState& state, std::string_view utf8) {
  const std::string clean = SanitizeLine(utf8);
  state.caret = std::min(state.caret, state.text.size());
  state.text.insert(state.caret, clean);
  state.caret += clean.size();
}

void ApplyKey(EditState& state, EditKey key) {
  std::string& t = state.text;
  state.caret = std::min(state.caret, t.size());
  // The caret steps and the keys erase by what the player sees as one character.
  switch (key) {
    case EditKey::Backspace: {
      const std::size_t from = PreviousClusterBoundary(t, state.caret);
      t.erase(from, state.caret - from);
      state.caret = from;
      break;
    }
    case EditKey::Delete: {
      const std::size_t to = NextClusterBoundary(t, state.caret);
      t.erase(state.caret, to - state.caret);
      break;
    }
    case EditKey::Left:
      state.caret = PreviousClusterBoundary(t, state.caret);
      break;
    case EditKey::Right:
      state.caret = NextClusterBoundary(t, state.caret);
      break;
    case EditKey::Home:
      state.caret = 0;
      break;
    case EditKey::End:
      state.caret = t.size();
      break;
  }
}

}  // namespace zerathon
