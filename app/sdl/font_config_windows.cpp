// Windows has no system fontconfig configuration: the game brings its own, naming the
// "fonts" folder beside zerathon.exe (its three faces and the faces for other scripts),
// the Windows fonts folder and the user's own fonts, with the cache in the user's local
// application data. FONTCONFIG_FILE, when set, names another configuration instead.
// The faces for other scripts are tried in the order a Linux desktop's configuration
// gives them, so that a name falls back to the same face on both systems.
#include <cstdlib>

#include "app/sdl/font_config.h"

namespace zerathon::sdl {
namespace {

constexpr char kWindowsFonts[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>CUSTOMFONTDIR</dir>
  <dir>WINDOWSFONTDIR</dir>
  <dir>WINDOWSUSERFONTDIR</dir>
  <match target="pattern">
    <edit name="family" mode="append_last">
      <string>DejaVu Sans</string><string>WenQuanYi Micro Hei</string><string>FreeSans</string>
      <string>FreeSerif</string><string>Symbola</string>
    </edit>
  </match>
  <cachedir>LOCAL_APPDATA_FONTCONFIG_CACHE</cachedir>
</fontconfig>
)";

}  // namespace

FcConfig* LoadFontConfig() {
  if (const char* file = std::getenv("FONTCONFIG_FILE"); file != nullptr && *file != '\0') {
    return FcInitLoadConfigAndFonts();
  }
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return nullptr;
  if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kWindowsFonts), FcTrue) ||
      !FcConfigBuildFonts(config)) {
    FcConfigDestroy(config);
    return nullptr;
  }
  return config;
}

}  // namespace zerathon::sdl
