#pragma once
// For one font family, finds through fontconfig the face that draws each character:
// the family's own face wherever it has the glyph, otherwise the closest installed
// face whose character set holds it. Answers are remembered per character. It opens
// no face and draws nothing.
#include <fontconfig/fontconfig.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zerathon::sdl {

struct FaceLocation {
  std::string path;
  int index = 0;  // the face within a collection file
  bool operator==(const FaceLocation&) const = default;
};

// A stretch of text that one face draws, shaped as one script in one direction.
struct FaceRun {
  std::string_view text;
  int face = 0;                    // 0 is the family's own face
  const char* script = nullptr;    // see ShapingScript
  bool right_to_left = false;      // see VisualRuns
};

class FallbackFaces {
 public:
  // `pattern` is the family's pattern after substitution (taken over and freed
  // here); `own` is the face matched for it.
  FallbackFaces(FcConfig* config, FcPattern* pattern, FaceLocation own);
  ~FallbackFaces();
  FallbackFaces(const FallbackFaces&) = delete;
  FallbackFaces& operator=(const FallbackFaces&) = delete;

  // The face that draws `c`: 0 for the family's own face, else a number for Location().
  // -1 when no installed face has it.
  int FaceFor(char32_t c);
  const FaceLocation& Location(int face) const { return faces_[face]; }

  // Splits a line into runs of one face and one shaping script each. A character
  // that no face has goes with the run before it, so a variation selector or joiner
  // never opens a run of its own and the face already drawing does what it can with it.
  std::vector<FaceRun> Split(std::string_view utf8);

 private:
  bool OwnFaceHas(char32_t c);
  int FromFallbacks(char32_t c);

  FcConfig* config_;
  FcPattern* pattern_;
  bool own_chars_read_ = false;
  FcCharSet* own_chars_ = nullptr;  // read from the file on first use
  FcFontSet* sorted_ = nullptr;     // the closest faces first; sorted on first miss
  std::vector<FaceLocation> faces_;     // faces_[0] is the family's own
  std::unordered_map<char32_t, int> face_of_;
};

}  // namespace zerathon::sdl
