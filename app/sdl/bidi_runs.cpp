#include "app/sdl/bidi_runs.h"

#include <fribidi.h>

#include <algorithm>
#include <cstddef>

#include "framework/text_edit.h"

namespace zerathon::sdl {
namespace {

// A piece of a run at one embedding level: odd levels read right to left.
struct LevelledRun {
  FaceRun run;
  FriBidiLevel level;
};

// Rule L2: from the highest level down to the lowest odd one, every sequence of runs
// at that level or higher is reversed.
void ReorderVisually(std::vector<LevelledRun>& runs) {
  int highest = 0;
  int lowest_odd = 255;
  for (const LevelledRun& r : runs) {
    highest = std::max<int>(highest, r.level);
    if (r.level % 2 == 1) lowest_odd = std::min<int>(lowest_odd, r.level);
  }
  for (int level = highest; level >= lowest_odd && level > 0; --level) {
    for (auto begin = runs.begin(); begin != runs.end();) {
      if (begin->level < level) {
        ++begin;
        continue;
      }
      auto end = std::find_if(begin, runs.end(), [&](const LevelledRun& r) { return r.level < level; });
      std::reverse(begin, end);
      begin = end;
    }
  }
}

}  // namespace

bool MayHoldRightToLeft(std::string_view utf8) {
  // Every character from U+0590 on starts with a byte of 0xD6 or more.
  return std::any_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xD6; });
}

std::vector<FaceRun> VisualRuns(std::string_view line, std::vector<FaceRun> runs) {
  if (!MayHoldRightToLeft(line)) return runs;
  std::vector<FriBidiChar> chars;
  std::vector<std::size_t> starts;  // the byte offset of each character
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t next = NextBoundary(line, at);
    chars.push_back(CharacterAt(line, at, next));
    starts.push_back(at);
    at = next;
  }
  const auto count = static_cast<FriBidiStrIndex>(chars.size());
  std::vector<FriBidiCharType> types(chars.size());
  std::vector<FriBidiBracketType> brackets(chars.size());
  std::vector<FriBidiLevel> levels(chars.size());
  fribidi_get_bidi_types(chars.data(), count, types.data());
  fribidi_get_bracket_types(chars.data(), count, types.data(), brackets.data());
  FriBidiParType direction = FRIBIDI_PAR_LTR;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &direction, levels.data()) == 0) {
    return runs;
  }
  // Each run cut where the level changes.
  std::vector<LevelledRun> pieces;
  std::size_t index = 0;  // the character at the start of the piece
  for (const FaceRun& run : runs) {
    const std::size_t run_start = static_cast<std::size_t>(run.text.data() - line.data());
    const std::size_t run_end = run_start + run.text.size();
    while (index < starts.size() && starts[index] < run_end) {
      std::size_t last = index;
      while (last + 1 < starts.size() && starts[last + 1] < run_end && levels[last + 1] == levels[index]) ++last;
      const std::size_t end = last + 1 < starts.size() ? std::min(starts[last + 1], run_end) : run_end;
      FaceRun piece = run;
      piece.text = line.substr(starts[index], end - starts[index]);
      piece.right_to_left = levels[index] % 2 == 1;
      pieces.push_back({piece, levels[index]});
      index = last + 1;
    }
  }
  ReorderVisually(pieces);
  runs.clear();
  for (const LevelledRun& piece : pieces) runs.push_back(piece.run);
  return runs;
}

}  // namespace zerathon::sdl
