#include "app/sdl/font_library.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "app/program_name.h"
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

// SDL_ttf takes sizes in points, at 72 dots per inch one point per pixel, so a scale
// goes in as the resolution.
unsigned int ScaledDpi(double scale) {
  const auto dpi = static_cast<unsigned int>(std::lround(72.0 * scale));
  return dpi > 0 ? dpi : 1;
}

// The resolution for a face of `em` pixels at `scale`, never below one pixel: FreeType
// cannot size a face smaller (a window shrunk to a few pixels by a window system that
// ignores the minimum size).
unsigned int FaceDpi(int em, double scale) {
  const auto least = static_cast<unsigned int>(std::lround(std::ceil(72.0 / std::max(em, 1))));
  return std::max(ScaledDpi(scale), least);
}

// A face at `em` pixels times `scale`.
TTF_Font* OpenScaledFace(const std::string& file, int em, long index, double scale) {
  if (ScaleKey(scale) == ScaleKey(1.0)) return TTF_OpenFontIndex(file.c_str(), em, index);
  const unsigned int dpi = FaceDpi(em, scale);
  return TTF_OpenFontIndexDPI(file.c_str(), em, index, dpi, dpi);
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
void FitAscent(TTF_Font* face, int em, int ascent, double scale) {
  if (TTF_FontAscent(face) <= ascent) return;
  em = em * ascent / TTF_FontAscent(face);
  // Ascents are rounded per size: step down until it fits, at the resolution the
  // face was opened with.
  while (em > 1 && TTF_SetFontSizeDPI(face, em, FaceDpi(em, scale), FaceDpi(em, scale)) == 0 &&
         TTF_FontAscent(face) > ascent) {
    --em;
  }
}

// A face is shared by runs of several scripts: each run says its own.
void ShapeAs(TTF_Font* face, const FaceRun& run) {
  TTF_SetFontScriptName(face, run.script != nullptr ? run.script : kNoScript);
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
  config_ = FcInitLoadConfigAndFonts();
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
  for (const FaceRun& run : Fallbacks(font).Split(utf8)) drawn.emplace_back(run.text, OpenFace(font, run.face));
  return drawn;
}

TTF_Font* FontLibrary::OpenFace(const FontStyle& font, int face, double scale) {
  if (face == 0) return Open(font, scale);
  const auto key = std::make_tuple(font.family, font.pixel_height, ScaleKey(scale), face);
  auto found = fallback_open_.find(key);
  if (found == fallback_open_.end()) {
    const FaceLocation& file = Fallbacks(font).Location(face);
    TTF_Font* opened = OpenScaledFace(file.path, EmPixels(font), file.index, scale);
    if (opened != nullptr) {
      TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
      FitAscent(opened, EmPixels(font), TTF_FontAscent(Open(font, scale)), scale);
    }
    found = fallback_open_.emplace(key, opened).first;
  }
  // A fallback that will not open leaves its characters to the family's own face.
  return found->second != nullptr ? found->second : Open(font, scale);
}

TTF_Font* FontLibrary::Open(const FontStyle& font, double scale) {
  const auto key = std::make_tuple(font.family, font.pixel_height, ScaleKey(scale));
  auto found = open_.find(key);
  if (found != open_.end()) return found->second;
  const auto [file, index] = Match(font);
  TTF_Font* face = file.empty() ? nullptr : OpenScaledFace(file, EmPixels(font), index, scale);
  // A face that opens at the display's size but not at a window's scale still draws.
  if (face == nullptr && ScaleKey(scale) != ScaleKey(1.0)) return Open(font, 1.0);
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
  auto found = open_.find(std::make_tuple(font.family, font.pixel_height, key));
  if (found != open_.end()) {
    TTF_CloseFont(found->second);
    open_.erase(found);
  }
  std::erase_if(fallback_open_, [&](const auto& entry) {
    const auto& [family, height, scale_key, face] = entry.first;
    if (family != font.family || height != font.pixel_height || scale_key != key) return false;
    if (entry.second != nullptr) TTF_CloseFont(entry.second);
    return true;
  });
}

int FontLibrary::TopTrim(const FontStyle& font, double scale) {
  // Put the baseline at the same place in every face, whatever room a face keeps
  // above its capitals, so a line sits in its box as the layouts expect.
  TTF_Font* face = Open(font, scale);
  const long baseline = std::lround(font.pixel_height * kBaselinePercent * scale / 100);
  const int extra = TTF_FontAscent(face) - static_cast<int>(baseline);
  return extra > 0 ? extra : 0;
}

SDL_Surface* FontLibrary::RenderLine(const FontStyle& font, std::string_view utf8, Color fore, double scale) {
  if (utf8.empty()) return nullptr;
  const SDL_Color color{RedOf(fore), GreenOf(fore), BlueOf(fore), 255};
  const std::vector<FaceRun> runs = Fallbacks(font).Split(utf8);
  if (runs.size() == 1 && runs[0].face == 0) return RenderRun(Open(font, scale), runs[0], color);
  return RenderRuns(font, runs, color, scale);
}

SDL_Surface* FontLibrary::RenderRuns(const FontStyle& font, const std::vector<FaceRun>& runs, SDL_Color color,
                                      double scale) {
  struct Piece {
    SDL_Surface* surface;
    int x;
    int y;  // from the line's top to the piece's top: the baselines meet
  };
  TTF_Font* own = Open(font, scale);
  std::vector<Piece> pieces;
  int width = 0;
  int height = TTF_FontHeight(own);
  for (const FaceRun& run : runs) {
    TTF_Font* face = OpenFace(font, run.face, scale);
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
  if (utf8.empty()) return 0;
  auto* self = const_cast<FontLibrary*>(this);  // opening a face is caching, not a change
  int width = 0;
  for (const FaceRun& run : self->Fallbacks(font).Split(utf8)) width += RunWidth(self->OpenFace(font, run.face), run);
  return width;
}

int FontLibrary::LineHeight(const FontStyle& font) const {
  return (font.pixel_height * kLinePercent + 50) / 100;
}

}  // namespace zerathon::sdl
