/*
 * Drives the title, setup and command screens the way a player does, clicking elements and typing
 * into entry fields through the fixture's ScreenManager.
 */
#include "tests/support/test_game.h"

#include "campaign/command_screen.h"
#include "campaign/ship_movement.h"
#include "frontend/setup_screens.h"
#include "frontend/title_screens.h"

namespace zerathon::testing {

// Each click acts on a screen opened by the click before it, so the order matters; ASSERT_TRUE
// only leaves this helper, and the calling test goes on after a failure.
void TestGame::StartNewCampaign(std::string_view name, std::string_view credits) {
  Click(frontend::form1::Picture1);
  Click(frontend::form58::Label2);
  screens.SetText(frontend::kNameEntry, name);
  screens.SetText(frontend::kCreditsEntry, credits);
  Click(frontend::ConfirmSetupButton);
  Click(frontend::AccordPicture);
  ASSERT_TRUE(Visible(Form5));
}

// Assumes the command screen is visible, as StartNewCampaign leaves it.
void TestGame::MoveTo(std::string_view code) {
  Click(campaign::MoveShipCommand);
  screens.SetText(campaign::DestinationEntry, code);
  Click(campaign::ConfirmMoveButton);
}

}  // namespace zerathon::testing
