#pragma once
// "Save Game": the campaign fields written as the 14 lines of savegame.dat, and the
// notice shown when the file cannot be written. The game never reads the file back.
#include <filesystem>
#include <optional>
#include <string>

#include "framework/screen_layout.h"
#include "framework/screen_manager.h"

namespace zerathon {

// The save failure notice, the one screen the game adds to its designed screens.
inline constexpr ScreenId Form60{60};

}  // namespace zerathon

namespace zerathon::campaign {

// The small notice "The game could not be saved." with a check-mark that hides it.
inline constexpr ScreenId kSaveFailedNotice = Form60;
// Its message and button, by the names the design gives them.
namespace form60 {
inline constexpr ElementRef Label1{Form60, "Label1"};
inline constexpr ElementRef Picture1{Form60, "Picture1"};
}  // namespace form60
ScreenLayout SaveFailedNoticeScreen();

// The save file's bytes: lines 1 to 11 the text fields in double quotes, lines 12
// to 14 the stable names of the pictures the picture fields show (empty for none);
// every line ends with CR LF. Texts are written unchanged, as their UTF-8 bytes.
std::string SaveFileContents(ScreenManager& screens);

// Writes the campaign to `file`, creating its folder when missing and replacing the
// previous save only once the new one is complete on disk. On failure the previous
// save is left as it was and the notice is shown. Returns whether the save succeeded.
bool SaveCampaign(ScreenManager& screens, const std::filesystem::path& file);

// "Save Game" on the command screen: saves to `file`, the path the program found for
// it when it built the screens; without one, shows the notice.
Handler SavesGameTo(std::optional<std::filesystem::path> file);

}  // namespace zerathon::campaign
