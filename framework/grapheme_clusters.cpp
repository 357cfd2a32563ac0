#include "framework/grapheme_clusters.h"

#include <unigbrk.h>
#include <unistr.h>

#include <algorithm>
#include <vector>

#include "framework/text_edit.h"

// The only user of libunistring: its boundaries follow the extended grapheme cluster
// rules of Unicode's text segmentation annex.
namespace zerathon {
namespace {

const std::uint8_t* Bytes(std::string_view text) { return reinterpret_cast<const std::uint8_t*>(text.data()); }

ucs4_t CodePointAt(std::string_view text, std::size_t at) {
  ucs4_t c = 0xFFFD;
  u8_mbtouc(&c, Bytes(text) + at, text.size() - at);
  return c;
}

// True when the two characters around `at` alone decide a boundary there: the rules
// that look further back (joined emoji after a joiner, pairs of regional indicators)
// cannot apply, so the text before `at` never changes the answer.
bool CertainBoundary(std::string_view text, std::size_t at) {
  if (at == 0 || at >= text.size()) return true;
  const ucs4_t before = CodePointAt(text, PreviousBoundary(text, at));
  const ucs4_t after = CodePointAt(text, at);
  if (!uc_is_grapheme_break(before, after)) return false;
  const int b = uc_graphemeclusterbreak_property(before);
  const int a = uc_graphemeclusterbreak_property(after);
  return b != GBP_ZWJ && !(b == GBP_RI && a == GBP_RI);
}

// The nearest certain boundary at or before `at`, looking back at most the reach.
std::size_t CertainAtOrBefore(std::string_view text, std::size_t at) {
  const std::size_t from = at;
  while (at > 0 && from - at < kClusterReach && !CertainBoundary(text, at)) at = PreviousBoundary(text, at);
  return at;
}

// The nearest certain boundary at or after `at`, looking ahead at most the reach.
std::size_t CertainAtOrAfter(std::string_view text, std::size_t at) {
  const std::size_t from = at;
  while (at < text.size() && at - from < kClusterReach && !CertainBoundary(text, at)) at = NextBoundary(text, at);
  return at;
}

// The cluster starts in text[from, to), as offsets into the text; `from` counts as one.
std::vector<std::size_t> ClusterStarts(std::string_view text, std::size_t from, std::size_t to) {
  std::vector<char> breaks(to - from);
  u8_grapheme_breaks(Bytes(text) + from, to - from, breaks.data());
  std::vector<std::size_t> starts{from};
  for (std::size_t i = 1; i < breaks.size(); ++i) {
    if (breaks[i] != 0) starts.push_back(from + i);
  }
  return starts;
}

}  // namespace

std::size_t PreviousClusterBoundary(std::string_view text, std::size_t at) {
  at = std::min(at, text.size());
  if (at == 0) return 0;
  // Whether a cluster starts somewhere depends only on what comes before it.
  const std::size_t from = CertainAtOrBefore(text, PreviousBoundary(text, at));
  return ClusterStarts(text, from, at).back();
}

std::size_t NextClusterBoundary(std::string_view text, std::size_t at) {
  if (at >= text.size()) return text.size();
  const std::size_t from = CertainAtOrBefore(text, at);
  const std::size_t to = CertainAtOrAfter(text, NextBoundary(text, at));
  for (std::size_t start : ClusterStarts(text, from, to)) {
    if (start > at) return start;
  }
  return to;
}

std::size_t ClusterStart(std::string_view text, std::size_t at) {
  if (at >= text.size()) return text.size();
  return PreviousClusterBoundary(text, NextClusterBoundary(text, at));
}

}  // namespace zerathon
