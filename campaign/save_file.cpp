/*
 * Builds the save file from the campaign fields and writes it through ReplaceFileContents. It
 * shows the save failure notice when writing fails or when no path exists. SavesGameTo wraps this
 * in the handler that the Save Game command runs.
 */
#include "campaign/save_file.h"

#include <string_view>
#include <utility>

#include "campaign/campaign_state.h"
#include "campaign/notice_layout.h"
#include "framework/atomic_file.h"

namespace zerathon::campaign {
namespace {

// Every line, the last one included, ends with these two bytes on every platform.
constexpr std::string_view kLineEnd = "\r\n";

// Lines 1 to 11 and 12 to 14, in the file's order.
constexpr ElementRef kSavedTexts[] = {
    PlayerName,      Credits,          BlasterStrength, TorpedoStrength,
    ShieldStrength,  CurrentLocation,  CargoBayContents, ResearchPoints,
    ScienceReport,   TacticalReport,   SectorInfoText,
};
constexpr ElementRef kSavedPictures[] = {StarshipPicture, SectorPicture, CargoPicture};

void ShowSaveFailed(ScreenManager& s) { s.Show(kSaveFailedNotice); }

}  // namespace

ScreenLayout SaveFailedNoticeScreen() {
  return NoticeLayout({.id = kSaveFailedNotice, .width = 330, .height = 153,
                       .frame = {8, 8, 313, 137}, .message = {24, 16, 281, 81}, .points = 27.75,
                       .text = "The game could not be saved.",
                       .confirm_at = {132, 104}, .button = form60::Picture1,
                       .on_confirm = Hides(kSaveFailedNotice)});
}

std::string SaveFileContents(ScreenManager& screens) {
  std::string bytes;
  for (const ElementRef& field : kSavedTexts) {
    bytes += '"';
    bytes += screens.Caption(field);
    bytes += '"';
    bytes += kLineEnd;
  }
  for (const ElementRef& field : kSavedPictures) {
    // A field with no picture still gets its line end, so the file always has 14 lines.
    if (const Picture* picture = screens.GetPicture(field)) bytes += picture->name;
    bytes += kLineEnd;
  }
  return bytes;
}

bool SaveCampaign(ScreenManager& screens, const std::filesystem::path& file) {
  // Only a failed write reaches the notice.
  if (ReplaceFileContents(file, SaveFileContents(screens))) return true;
  ShowSaveFailed(screens);
  return false;
}

Handler SavesGameTo(std::optional<std::filesystem::path> file) {
  // The path is captured when the screens are built. Without a path, every press shows the failure
  // notice.
  return [file = std::move(file)](ScreenManager& screens) {
    if (file) {
      SaveCampaign(screens, *file);
    } else {
      ShowSaveFailed(screens);
    }
  };
}

}  // namespace zerathon::campaign
