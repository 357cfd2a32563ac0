/*
 * Hands back fontconfig's default configuration with its fonts listed.
 */
#include "app/sdl/font_config.h"

namespace zerathon::sdl {

FcConfig* LoadFontConfig() { return FcInitLoadConfigAndFonts(); }

}  // namespace zerathon::sdl
