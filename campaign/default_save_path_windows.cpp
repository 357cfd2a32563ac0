// Where "Save Game" writes on Windows: the game's own folder at the root of drive C,
// the same for every user of the machine.
#include "campaign/save_file.h"

namespace zerathon::campaign {

std::optional<std::filesystem::path> DefaultSavePath() { return std::filesystem::path(L"c:\\Zerathon\\savegame.dat"); }

}  // namespace zerathon::campaign
