#include "app/sdl/fallback_faces.h"

#include <utility>

#include "app/sdl/shaping_scripts.h"
#include "framework/text_edit.h"

namespace zerathon::sdl {
namespace {

// Enough for every script a screen is likely to show at once; a paste of every code
// point there is only makes the lookups start afresh, never grows the memory.
constexpr std::size_t kMaxRemembered = 1 << 16;

FaceLocation LocationOf(FcPattern* font) {
  FaceLocation file;
  FcChar8* path = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &path) == FcResultMatch) file.path = reinterpret_cast<char*>(path);
  FcPatternGetInteger(font, FC_INDEX, 0, &file.index);
  return file;
}

// SDL_ttf scales outlines; a bitmap-only face would draw at its own fixed size.
bool HasOutlines(FcPattern* font) {
  FcBool outline = FcFalse;
  return FcPatternGetBool(font, FC_OUTLINE, 0, &outline) == FcResultMatch && outline == FcTrue;
}

}  // namespace

FallbackFaces::FallbackFaces(FcConfig* config, FcPattern* pattern, FaceLocation own)
    : config_(config), pattern_(pattern), faces_{std::move(own)} {}

FallbackFaces::~FallbackFaces() {
  if (sorted_ != nullptr) FcFontSetDestroy(sorted_);
  if (own_chars_ != nullptr) FcCharSetDestroy(own_chars_);
  if (pattern_ != nullptr) FcPatternDestroy(pattern_);
}

int FallbackFaces::FaceFor(char32_t c) {
  const auto found = face_of_.find(c);
  if (found != face_of_.end()) return found->second;
  const int face = OwnFaceHas(c) ? 0 : FromFallbacks(c);
  if (face_of_.size() >= kMaxRemembered) face_of_.clear();
  face_of_.emplace(c, face);
  return face;
}

bool FallbackFaces::OwnFaceHas(char32_t c) {
  if (!own_chars_read_) {
    own_chars_read_ = true;
    int count = 0;
    FcPattern* query = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(faces_[0].path.c_str()),
                                       static_cast<unsigned>(faces_[0].index), nullptr, &count);
    FcCharSet* chars = nullptr;
    if (query != nullptr && FcPatternGetCharSet(query, FC_CHARSET, 0, &chars) == FcResultMatch) {
      own_chars_ = FcCharSetCopy(chars);
    }
    if (query != nullptr) FcPatternDestroy(query);
  }
  // A face whose characters cannot be read draws everything, as it did alone.
  return own_chars_ == nullptr || FcCharSetHasChar(own_chars_, c) == FcTrue;
}

int FallbackFaces::FromFallbacks(char32_t c) {
  if (sorted_ == nullptr) {
    FcResult result = FcResultNoMatch;
    sorted_ = FcFontSort(config_, pattern_, FcTrue, nullptr, &result);
    if (sorted_ == nullptr) sorted_ = FcFontSetCreate();
  }
  for (int i = 0; i < sorted_->nfont; ++i) {
    FcPattern* font = sorted_->fonts[i];
    FcCharSet* chars = nullptr;
    if (!HasOutlines(font) || FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch ||
        FcCharSetHasChar(chars, c) != FcTrue) {
      continue;
    }
    FaceLocation file = LocationOf(font);
    if (file == faces_[0]) continue;  // its characters were read from the file itself
    for (std::size_t known = 1; known < faces_.size(); ++known) {
      if (faces_[known] == file) return static_cast<int>(known);
    }
    faces_.push_back(std::move(file));
    return static_cast<int>(faces_.size() - 1);
  }
  return -1;
}

std::vector<FaceRun> FallbackFaces::Split(std::string_view utf8) {
  std::vector<FaceRun> runs;
  FaceRun current{{}, -1, nullptr};
  std::size_t start = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t next = NextBoundary(utf8, at);
    const char32_t c = CharacterAt(utf8, at, next);
    FaceRun here{{}, FaceFor(c), ShapingScript(c)};
    if (here.face < 0) here = current.face < 0 ? FaceRun{{}, 0, nullptr} : current;
    // Blanks, digits and marks go with the script of the run they are in, and a run
    // that began with them takes the script of its first letter.
    const bool same_script = here.script == nullptr || current.script == nullptr || here.script == current.script;
    if (here.face == current.face && same_script) {
      if (current.script == nullptr) current.script = here.script;
    } else {
      if (current.face >= 0) runs.push_back({utf8.substr(start, at - start), current.face, current.script});
      start = at;
      current = here;
    }
    at = next;
  }
  if (current.face >= 0) runs.push_back({utf8.substr(start), current.face, current.script});
  return runs;
}

}  // namespace zerathon::sdl
