#pragma once
// Gathers every screen layout of the game into one catalogue. Only the file that
// builds it includes every screen's header; code and tests include the screens they use.
#include <filesystem>
#include <optional>

#include "framework/screen_catalog.h"

namespace zerathon {

// Form1 to Form60: Form60 is the save failure notice; the other 59 are the game's
// designed screens.
inline constexpr int kGameScreenCount = 60;

// What the program binds into the screens' handlers when it builds them, so that no
// handler reads the environment.
struct GameContext {
  // Where "Save Game" writes; without one (the tools that never save), saving shows
  // the failure notice.
  std::optional<std::filesystem::path> save_file;
};

// Every screen layout, problems and all: the layout walk lists what is wrong.
ScreenCatalog GatherGameScreens(const GameContext& context = {});

// Every screen layout; throws std::logic_error listing every problem when one is unsound.
ScreenCatalog BuildGameCatalog(const GameContext& context = {});

}  // namespace zerathon
