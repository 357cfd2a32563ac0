// Where "Save Game" writes on Windows: the game's own folder at the root of drive C,
// the same for every user of the machine.
#include "app/save_path.h"

namespace zerathon {

std::optional<std::filesystem::path> UserSavePath() { return std::filesystem::path(L"c:\\Zerathon\\savegame.dat"); }

}  // namespace zerathon
