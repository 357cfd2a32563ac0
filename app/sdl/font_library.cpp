#include "app/sdl/font_library.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "app/program_name.h"
#include "app/sdl/bidi_runs.h"
#include "app/sdl/font_config.h"
#include "campaign/game_fonts.h"

namespace zerathon::sdl {
namespace {

// The aliases that give each family of the game its face. Loaded into the same
// FcConfig that substitutes and matches, or the aliases would silently not apply.
std::string FontAliases() {
  std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n";
  for (const FamilyFace& f : kFamilyFaces) {
    text += "  <alias binding=\"strong\"><family>" + std::string(f.family) + "</family><prefer><family>" +
            std::string(f.face) + "</family></prefer></alias>\n";
  }
  return text + "</fontconfig>\n";
}

// The screens' weights (400 regular, 500 medium) on fontconfig's scale.
int FontconfigWeight(int weight) { return weight >= 500 ? FC_WEIGHT_MEDIUM : FC_WEIGHT_REGULAR; }

// The screens' character height is the height of a whole line of text: two lines of
// 35 px fill a 57 px label. The faces are opened a little smaller than that height
// and lines follow each other at four fifths of it.
constexpr int kEmPercent = 90;
constexpr int kLinePercent = 80;
constexpr int kBaselinePercent = 70;

// The text engine's "unknown script", the one every face starts with.
constexpr char kNoScript[] = "Zzzz";

int EmPixels(const FontStyle& font) { return (font.pixel_height * kEmPercent + 50) / 100; }

// Scales are kept as whole 1/4096ths, so a window size opens one face per font.
long ScaleKey(double scale) { return std::lround(scale * 4096.0); }
bool AtDisplaySize(double scale) { return ScaleKey(scale) == ScaleKey(1.0); }

// Each narrowing step sets a face this much narrower across; a line is narrowed by a
// tenth at most (rounding costs a few pixels a line, never that much).
constexpr double kNarrowingStep = 0.002;
constexpr int kMostNarrowing = 50;

// SDL_ttf sizes a face in whole points at whole dots per inch. At one point the
// resolution is the size in 1/72ths of a pixel, so a scaled face comes out at its exact
// size (a whole-number resolution at the face's own point size would round a 1.5625
// scale up by a third of a percent), and across and down can differ. Never below one
// pixel: FreeType cannot size a face smaller (a window shrunk to a few pixels by a
// window system that ignores the minimum size).
struct Resolution {
  unsigned int across;
  unsigned int down;
};

Resolution FaceResolution(int em, FaceScale size) {
  const double down = 72.0 * em * size.scale;
  const double across = down * (1.0 - kNarrowingStep * size.narrowing);
  const auto whole = [](double r) { return static_cast<unsigned int>(std::max(72L, std::lround(r))); };
  return {whole(across), whole(down)};
}

TTF_Font* OpenScaledFace(const std::string& file, int em, long index, FaceScale size) {
  const Resolution r = FaceResolution(em, size);
  return TTF_OpenFontIndexDPI(file.c_str(), 1, index, r.across, r.down);
}

bool ResizeFace(TTF_Font* face, int em, FaceScale size) {
  const Resolution r = FaceResolution(em, size);
  return TTF_SetFontSizeDPI(face, 1, r.across, r.down) == 0;
}

// The family's request to fontconfig, with the aliases and defaults applied. Every
// font of a family carries the family's one weight.
FcPattern* FamilyPattern(FcConfig* config, const FontStyle& font) {
  FcPattern* pattern = FcPatternCreate();
  const std::string name(font.family);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, FontconfigWeight(font.weight));
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  return pattern;
}

// A line has room above its baseline for the own face's ascent only; a fallback face
// that rises higher is made smaller until its accents and marks fit, rather than
// having them cut off.
void FitAscent(TTF_Font* face, int em, int ascent, FaceScale size) {
  if (TTF_FontAscent(face) <= ascent) return;
  em = em * ascent / TTF_FontAscent(face);
  // Ascents are rounded per size: step down until it fits, at the scale the face was
  // opened with.
  while (em > 1 && ResizeFace(face, em, size) && TTF_FontAscent(face) > ascent) --em;
}

// A face is shared by runs of several scripts and directions: each run says its own.
void ShapeAs(TTF_Font* face, const FaceRun& run) {
  TTF_SetFontScriptName(face, run.script != nullptr ? run.script : kNoScript);
  TTF_SetFontDirection(face, run.right_to_left ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

SDL_Surface* RenderRun(TTF_Font* face, const FaceRun& run, SDL_Color color) {
  ShapeAs(face, run);
  const std::string text(run.text);
  return TTF_RenderUTF8_Blended(face, text.c_str(), color);
}

int RunWidth(TTF_Font* face, const FaceRun& run) {
  ShapeAs(face, run);
  int w = 0;
  int h = 0;
  const std::string text(run.text);
  if (TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

}  // namespace

FontLibrary::FontLibrary() {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
  config_ = LoadFontConfig();
  if (config_ == nullptr) throw std::runtime_error("fontconfig could not be initialised");
  if (!FcConfigParseAndLoadFromMemory(config_, reinterpret_cast<const FcChar8*>(FontAliases().c_str()), FcTrue)) {
    Tell("the font aliases could not be loaded; using substitutes");
  }
}

FontLibrary::~FontLibrary() {
  for (auto& [key, font] : open_) TTF_CloseFont(font);
  for (auto& [key, font] : fallback_open_) {
    if (font != nullptr) TTF_CloseFont(font);
  }
  if (config_ != nullptr) FcConfigDestroy(config_);
}

std::pair<std::string, int> FontLibrary::Match(const FontStyle& font) {
  auto found = files_.find(font.family);
  if (found != files_.end()) return found->second;
  FcPattern* pattern = FamilyPattern(config_, font);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config_, pattern, &result);
  std::pair<std::string, int> file{"", 0};
  if (match != nullptr) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file.first = reinterpret_cast<char*>(path);
    FcPatternGetInteger(match, FC_INDEX, 0, &file.second);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  files_[font.family] = file;
  return file;
}

std::string FontLibrary::FaceFile(const FontStyle& font) { return Match(font).first; }

FallbackFaces& FontLibrary::Fallbacks(const FontStyle& font) {
  std::unique_ptr<FallbackFaces>& faces = fallbacks_[font.family];
  if (faces == nullptr) {
    auto [file, index] = Match(font);
    faces = std::make_unique<FallbackFaces>(config_, FamilyPattern(config_, font), FaceLocation{file, index});
  }
  return *faces;
}

std::vector<std::pair<std::string_view, TTF_Font*>> FontLibrary::DrawnRuns(const FontStyle& font,
                                                                         std::string_view utf8) {
  std::vector<std::pair<std::string_view, TTF_Font*>> drawn;
  for (const FaceRun& run : Runs(font, utf8)) drawn.emplace_back(run.text, OpenFace(font, run.face));
  return drawn;
}

std::vector<FaceRun> FontLibrary::Runs(const FontStyle& font, std::string_view utf8) {
  return VisualRuns(utf8, Fallbacks(font).Split(utf8));
}

TTF_Font* FontLibrary::OpenFace(const FontStyle& font, int face, FaceScale size) {
  if (face == 0) return Open(font, size);
  const auto key = std::make_tuple(font.family, font.pixel_height, ScaleKey(size.scale), size.narrowing, face);
  auto found = fallback_open_.find(key);
  if (found == fallback_open_.end()) {
    const FaceLocation& file = Fallbacks(font).Location(face);
    TTF_Font* opened = OpenScaledFace(file.path, EmPixels(font), file.index, size);
    if (opened != nullptr) {
      TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
      FitAscent(opened, EmPixels(font), TTF_FontAscent(Open(font, size)), size);
    }
    found = fallback_open_.emplace(key, opened).first;
  }
  // A fallback that will not open leaves its characters to the family's own face.
  return found->second != nullptr ? found->second : Open(font, size);
}

TTF_Font* FontLibrary::Open(const FontStyle& font, FaceScale size) {
  const FaceKey key{font.family, font.pixel_height, ScaleKey(size.scale), size.narrowing};
  auto found = open_.find(key);
  if (found != open_.end()) return found->second;
  const auto [file, index] = Match(font);
  TTF_Font* face = file.empty() ? nullptr : OpenScaledFace(file, EmPixels(font), index, size);
  // A face that opens at the display's size but not at a window's scale still draws.
  if (face == nullptr && (!AtDisplaySize(size.scale) || size.narrowing != 0)) return Open(font, FaceScale{});
  if (face == nullptr) {
    const std::string why = file.empty() ? "fontconfig found no face for it (is a font package installed?)"
                                         : file + ": " + TTF_GetError();
    throw std::runtime_error("no font could be opened for " + std::string(font.family) + ": " + why);
  }
  TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
  open_[key] = face;
  return face;
}

void FontLibrary::Close(const FontStyle& font, double scale) {
  const long key = ScaleKey(scale);
  const auto close_if_at_scale = [&](const auto& entry) {
    if (std::get<0>(entry.first) != font.family || std::get<1>(entry.first) != font.pixel_height ||
        std::get<2>(entry.first) != key) {
      return false;
    }
    if (entry.second != nullptr) TTF_CloseFont(entry.second);
    return true;
  };
  std::erase_if(open_, close_if_at_scale);
  std::erase_if(fallback_open_, close_if_at_scale);
}

int FontLibrary::TopTrim(const FontStyle& font, double scale) {
  // Put the baseline at the same place in every face, whatever room a face keeps
  // above its capitals, so a line sits in its box as the layouts expect.
  TTF_Font* face = Open(font, scale);
  const long baseline = std::lround(font.pixel_height * kBaselinePercent * scale / 100);
  const int extra = TTF_FontAscent(face) - static_cast<int>(baseline);
  return extra > 0 ? extra : 0;
}

SDL_Surface* FontLibrary::RenderLine(const FontStyle& font, std::string_view utf8, Color fore, double scale,
                                      int room) {
  if (utf8.empty()) return nullptr;
  const SDL_Color color{RedOf(fore), GreenOf(fore), BlueOf(fore), 255};
  const FaceScale size = FittingScale(font, utf8, scale, room);
  const std::vector<FaceRun> runs = Runs(font, utf8);
  if (runs.size() == 1 && runs[0].face == 0) return RenderRun(Open(font, size), runs[0], color);
  return RenderRuns(font, runs, color, size);
}

SDL_Surface* FontLibrary::RenderRuns(const FontStyle& font, const std::vector<FaceRun>& runs, SDL_Color color,
                                      FaceScale size) {
  struct Piece {
    SDL_Surface* surface;
    int x;
    int y;  // from the line's top to the piece's top: the baselines meet
  };
  TTF_Font* own = Open(font, size);
  std::vector<Piece> pieces;
  int width = 0;
  int height = TTF_FontHeight(own);
  for (const FaceRun& run : runs) {
    TTF_Font* face = OpenFace(font, run.face, size);
    SDL_Surface* surface = RenderRun(face, run, color);
    if (surface == nullptr) continue;
    pieces.push_back({surface, width, TTF_FontAscent(own) - TTF_FontAscent(face)});
    width += surface->w;
    height = std::max(height, pieces.back().y + surface->h);
  }
  SDL_Surface* line = width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
  for (const Piece& piece : pieces) {
    if (line != nullptr) {
      // A taller face loses only the empty room above its glyphs that this line lacks.
      SDL_Rect from{0, std::max(0, -piece.y), piece.surface->w, piece.surface->h};
      SDL_Rect to{piece.x, std::max(0, piece.y), 0, 0};
      SDL_SetSurfaceBlendMode(piece.surface, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(piece.surface, &from, line, &to);
    }
    SDL_FreeSurface(piece.surface);
  }
  return line;
}

int FontLibrary::TextWidth(const FontStyle& font, std::string_view utf8) const {
  auto* self = const_cast<FontLibrary*>(this);  // opening a face is caching, not a change
  return self->TextWidth(font, utf8, FaceScale{});
}

int FontLibrary::TextWidth(const FontStyle& font, std::string_view utf8, FaceScale size) {
  if (utf8.empty()) return 0;
  int width = 0;
  for (const FaceRun& run : Runs(font, utf8)) width += RunWidth(OpenFace(font, run.face, size), run);
  return width;
}

int FontLibrary::CaretX(const FontStyle& font, std::string_view line, std::size_t at) const {
  auto* self = const_cast<FontLibrary*>(this);  // opening a face is caching, not a change
  return self->CaretX(font, line, at, FaceScale{});
}

int FontLibrary::CaretX(const FontStyle& font, std::string_view line, std::size_t at, FaceScale size) {
  if (!MayHoldRightToLeft(line)) return TextWidth(font, line.substr(0, at), size);
  int x = 0;
  for (const FaceRun& run : Runs(font, line)) {
    const auto start = static_cast<std::size_t>(run.text.data() - line.data());
    TTF_Font* face = OpenFace(font, run.face, size);
    const int width = RunWidth(face, run);
    // The run of the character before the caret; at the start, of the first character.
    if (at == 0 ? start == 0 : (start < at && at <= start + run.text.size())) {
      FaceRun before = run;
      before.text = run.text.substr(0, at - start);
      const int into = before.text.empty() ? 0 : RunWidth(face, before);
      return run.right_to_left ? x + width - into : x + into;
    }
    x += width;
  }
  return x;
}

bool FontLibrary::DrawnInOrder(const FontStyle& font, std::string_view line) const {
  if (!MayHoldRightToLeft(line)) return true;
  const auto runs = const_cast<FontLibrary*>(this)->Runs(font, line);
  return std::none_of(runs.begin(), runs.end(), [](const FaceRun& run) { return run.right_to_left; });
}

FaceScale FontLibrary::FittingScale(const FontStyle& font, std::string_view utf8, double scale, int room) {
  FaceScale size{scale, 0};
  if (room <= 0 || AtDisplaySize(scale)) return size;
  const int plain = TextWidth(font, utf8, size);
  if (plain <= room) return size;
  // Narrowing shrinks a line about in proportion: start at the step that should fit.
  const double short_by = 1.0 - static_cast<double>(room) / plain;
  size.narrowing = std::clamp(static_cast<int>(std::ceil(short_by / kNarrowingStep)), 1, kMostNarrowing);
  while (TextWidth(font, utf8, size) > room) {
    if (size.narrowing == kMostNarrowing) return FaceScale{scale, 0};
    ++size.narrowing;
  }
  return size;
}

int FontLibrary::LineHeight(const FontStyle& font) const {
  return (font.pixel_height * kLinePercent + 50) / 100;
}

int ScaledFaces::LineHeight(const FontStyle& font) const {
  return static_cast<int>(std::lround(fonts_.LineHeight(font) * scale_));
}

}  // namespace zerathon::sdl
