// The two screens whose confirm buttons end the campaign: the return to menu
// confirmation Form29 and the game over screen Form21.
#include "campaign/campaign_state.h"
#include "campaign/command_screen.h"
#include "campaign/game_fonts.h"
#include "campaign/notice_layout.h"

namespace zerathon::campaign {
namespace {

using colors::kRed;
using colors::kWhite;

void ConfirmReturnToMenu(ScreenManager& s) {
  ResetCampaign(s);
  s.Hide(Form29);
}
void ConfirmGameOver(ScreenManager& s) {
  ResetCampaign(s);
  s.Hide(Form21);
}

}  // namespace

ScreenLayout ReturnToMenuConfirmation() {
  ScreenLayout s{.id = Form29, .width = 386, .height = 185};
  s.elements = {
      MakeFrame("Shape1", {8, 8, 369, 169}),
      // The question has no question mark.
      MakeLabel("Label1", {32, 16, 313, 105}, Vorunda(27.75), kWhite,
                "Are you sure you want to exit the current game and go to the main menu", Align::Centre),
      MakePicture(form29::Picture1, {112, 136, 65, 33}, "check_mark", ConfirmReturnToMenu),
      MakePicture(form29::Picture2, {208, 136, 65, 33}, "no_entry", Hides(Form29)),
  };
  return s;
}

ScreenLayout GameOverScreen() {
  ScreenLayout s{.id = Form21, .width = 312, .height = 129};
  s.elements = {
      MakeFrame("Shape1", {8, 8, 297, 113}),
      MakeLabel("Label1", {47, 24, 217, 49}, Vorunda(48), kRed, "Game Over"),
      MakePicture(form21::Picture2, {123, 80, 65, 33}, "check_mark", ConfirmGameOver),
  };
  return s;
}

}  // namespace zerathon::campaign
