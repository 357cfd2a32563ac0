#include "app/sdl/font_library.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace zerathon::sdl {
namespace {

// The faces behind the family names: free faces from Debian's font packages that
// scripts/install-deps installs. Loaded into the same FcConfig that substitutes
// and matches, or the aliases would silently not apply.
constexpr char kAliases[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <alias binding="strong"><family>Vorunda BT</family><prefer><family>Yonder BRK</family></prefer></alias>
  <alias binding="strong"><family>Vorunda Film BT</family><prefer><family>Saunder BRK</family></prefer></alias>
  <alias binding="strong"><family>VorrakStilleto</family><prefer><family>Whippersnapper BRK</family></prefer></alias>
</fontconfig>
)";

// The screens' weights (400 regular, 500 medium) on fontconfig's scale.
int FontconfigWeight(int weight) { return weight >= 500 ? FC_WEIGHT_MEDIUM : FC_WEIGHT_REGULAR; }

// The screens' character height is the height of a whole line of text: two lines of
// 35 px fill a 57 px label. The faces are opened a little smaller than that height
// and lines follow each other at four fifths of it.
constexpr int kEmPercent = 90;
constexpr int kLinePercent = 80;
constexpr int kBaselinePercent = 70;

int EmPixels(const FontStyle& font) { return (font.pixel_height * kEmPercent + 50) / 100; }

// Scales are kept as whole 1/4096ths, so a window size opens one face per font.
long ScaleKey(double scale) { return std::lround(scale * 4096.0); }

// A face at `em` pixels times `scale`: SDL_ttf takes sizes in points, at 72 dots per
// inch one point per pixel, so the scale goes in as the resolution.
TTF_Font* OpenFace(const std::string& file, int em, long index, double scale) {
  if (ScaleKey(scale) == ScaleKey(1.0)) return TTF_OpenFontIndex(file.c_str(), em, index);
  // Never below one pixel: FreeType cannot size a face smaller (a window shrunk to a
  // few pixels by a window system that ignores the minimum size).
  const long least = std::lround(std::ceil(72.0 / std::max(em, 1)));
  const auto dpi = static_cast<unsigned int>(std::max(std::lround(72.0 * scale), least));
  return TTF_OpenFontIndexDPI(file.c_str(), em, index, dpi, dpi);
}

}  // namespace

FontLibrary::FontLibrary() {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
  config_ = FcInitLoadConfigAndFonts();
  if (config_ == nullptr) throw std::runtime_error("fontconfig could not be initialised");
  if (!FcConfigParseAndLoadFromMemory(config_, reinterpret_cast<const FcChar8*>(kAliases), FcTrue)) {
    std::fprintf(stderr, "zerathon: the font aliases could not be loaded; using substitutes\n");
  }
}

FontLibrary::~FontLibrary() {
  for (auto& [key, font] : open_) TTF_CloseFont(font);
  if (config_ != nullptr) FcConfigDestroy(config_);
}

std::pair<std::string, int> FontLibrary::Match(FontFamily family) {
  auto found = files_.find(family);
  if (found != files_.end()) return found->second;
  FcPattern* pattern = FcPatternCreate();
  const std::string name(FamilyName(family));
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, FontconfigWeight(family == FontFamily::VorrakStilleto ? 500 : 400));
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(config_, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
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
  files_[family] = file;
  return file;
}

std::string FontLibrary::FaceFile(FontFamily family) { return Match(family).first; }

TTF_Font* FontLibrary::Open(const FontStyle& font, double scale) {
  const auto key = std::make_tuple(font.family, font.pixel_height, ScaleKey(scale));
  auto found = open_.find(key);
  if (found != open_.end()) return found->second;
  const auto [file, index] = Match(font.family);
  TTF_Font* face = file.empty() ? nullptr : OpenFace(file, EmPixels(font), index, scale);
  // A face that opens at the display's size but not at a window's scale still draws.
  if (face == nullptr && ScaleKey(scale) != ScaleKey(1.0)) return Open(font, 1.0);
  if (face == nullptr) {
    throw std::runtime_error("no font could be opened for " + std::string(FamilyName(font.family)) + ": " +
                             TTF_GetError());
  }
  TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
  open_[key] = face;
  return face;
}

void FontLibrary::Close(const FontStyle& font, double scale) {
  auto found = open_.find(std::make_tuple(font.family, font.pixel_height, ScaleKey(scale)));
  if (found == open_.end()) return;
  TTF_CloseFont(found->second);
  open_.erase(found);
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
  const std::string text(utf8);
  return TTF_RenderUTF8_Blended(Open(font, scale), text.c_str(),
                                SDL_Color{RedOf(fore), GreenOf(fore), BlueOf(fore), 255});
}

int FontLibrary::TextWidth(const FontStyle& font, std::string_view utf8) const {
  if (utf8.empty()) return 0;
  auto* self = const_cast<FontLibrary*>(this);  // opening a face is caching, not a change
  int w = 0;
  int h = 0;
  const std::string text(utf8);
  if (TTF_SizeUTF8(self->Open(font), text.c_str(), &w, &h) != 0) return 0;
  return w;
}

int FontLibrary::LineHeight(const FontStyle& font) const {
  return (font.pixel_height * kLinePercent + 50) / 100;
}

}  // namespace zerathon::sdl
