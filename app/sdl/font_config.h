#pragma once
// The fontconfig configuration the game finds its faces through: the system's own on
// POSIX systems; on Windows one that names the faces shipped beside the program and the
// Windows font folders. It adds none of the game's aliases.
#include <fontconfig/fontconfig.h>

namespace zerathon::sdl {

// The configuration with its fonts listed, or null when it cannot be made.
FcConfig* LoadFontConfig();

}  // namespace zerathon::sdl
