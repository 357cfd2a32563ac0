#pragma once
// Puts the runs of a line in the order they are drawn, left to right, by the Unicode
// bidirectional algorithm (FriBidi) in a left-to-right paragraph: Hebrew and Arabic
// read right to left inside it. Each run comes out in one direction, to be shaped in
// it. The only user of FriBidi; it knows nothing of faces or glyphs.
#include <string_view>
#include <vector>

#include "app/sdl/fallback_faces.h"

namespace zerathon::sdl {

// Whether any character of the line can be drawn right to left.
bool MayHoldRightToLeft(std::string_view utf8);

// `runs` (in logical order, covering `line`) split where the direction changes and
// reordered into visual order. A line with nothing right to left is returned as it is.
std::vector<FaceRun> VisualRuns(std::string_view line, std::vector<FaceRun> runs);

}  // namespace zerathon::sdl
