#include "framework/text_edit.h"

#include <algorithm>

namespace zerathon {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the UTF-8 sequence starting at s[i], or 0 when it is malformed.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  std::size_t n = 0;
  if (c < 0x80) n = 1;
  else if ((c & 0xE0) == 0xC0 && c >= 0xC2) n = 2;
  else if ((c & 0xF0) == 0xE0) n = 3;
  else if ((c & 0xF8) == 0xF0 && c <= 0xF4) n = 4;
  else return 0;
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if (!IsContinuation(static_cast<unsigned char>(s[i + k]))) return 0;
  }
  return n;
}

}  // namespace

std::string SanitizeLine(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c == '\n' || c == '\r') break;
    const std::size_t n = SequenceLength(utf8, i);
    if (n == 0) {
      ++i;
      continue;
    }
    if (n == 1 && (c < 0x20 || c == 0x7F)) {
      ++i;
      continue;
    }
    out.append(utf8.substr(i, n));
    i += n;
  }
  return out;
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
  switch (key) {
    case EditKey::Backspace: {
      const std::size_t from = PreviousBoundary(t, state.caret);
      t.erase(from, state.caret - from);
      state.caret = from;
      break;
    }
    case EditKey::Delete: {
      const std::size_t to = NextBoundary(t, state.caret);
      t.erase(state.caret, to - state.caret);
      break;
    }
    case EditKey::Left:
      state.caret = PreviousBoundary(t, state.caret);
      break;
    case EditKey::Right:
      state.caret = NextBoundary(t, state.caret);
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
