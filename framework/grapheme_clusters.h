#pragma once
// Where the extended grapheme clusters of UTF-8 text begin near one place: the
// characters a player sees as one (a flag, a skin-toned or joined emoji, a letter with
// its marks). It reads only the neighbourhood of that place, never the whole text, so
// a key in a huge entry costs the same as in a short one; it edits nothing.
#include <cstddef>
#include <string_view>

namespace zerathon {

// How far either way it looks, in bytes: a cluster longer than this (only a hostile
// run of marks or flags is) is taken in pieces of about this size.
inline constexpr std::size_t kClusterReach = 1024;

// The byte offset of the cluster boundary before / after `at`, a character boundary.
// From inside a cluster they give its start and its end.
std::size_t PreviousClusterBoundary(std::string_view text, std::size_t at);
std::size_t NextClusterBoundary(std::string_view text, std::size_t at);
// `at` itself when a cluster starts there, else the start of the cluster it lies in.
std::size_t ClusterStart(std::string_view text, std::size_t at);

}  // namespace zerathon
