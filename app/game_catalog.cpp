/*
 * Builds the catalogue of every screen layout. Picture names are resolved through
 * assets::FindPicture, and each subsystem's Add function adds its screens in turn. The command
 * screen's ship commands are wired to the economy's handlers, and the save path is bound in.
 * GatherGameScreens returns the catalogue as it is; BuildGameCatalog also checks it with
 * ThrowIfUnsound.
 */
#include "app/game_catalog.h"

#include "assets/picture_catalog.h"

#include "campaign/command_screen.h"
#include "campaign/picture_stores.h"
#include "campaign/sector_actions.h"
#include "campaign/ship_movement.h"
#include "comms/communications.h"
#include "comms/ion_storm_mission.h"
#include "economy/economy_screens.h"
#include "economy/small_craft_shop.h"
#include "frontend/setup_screens.h"
#include "frontend/title_screens.h"

namespace zerathon {

ScreenCatalog GatherGameScreens(const GameContext& context) {
  ScreenCatalog catalog(&assets::FindPicture);
  // Every pop-up confirms with a check-mark and cancels with a no-entry sign.
  catalog.SetDialogButtons({.confirm = "check_mark", .cancel = "no_entry"});
  campaign::AddPictureStores(catalog);
  frontend::AddTitleScreens(catalog);
  frontend::AddSetupScreens(catalog);
  // The command screen's ship commands open the economy's screens.
  campaign::AddCommandScreens(catalog, {.starship_button = economy::OnStarshipButton,
                                        .repair = economy::OnRepairShip,
                                        .refit = economy::OnRefitShip},
                              context.save_file);
  campaign::AddMovementScreens(catalog);
  campaign::AddSectorActionScreens(catalog);
  economy::AddEconomyScreens(catalog);
  economy::AddSmallCraftShop(catalog);
  comms::AddCommunicationScreens(catalog);
  comms::AddMissionScreens(catalog);
  return catalog;
}

// The soundness check runs once, after every subsystem has added its screens.
ScreenCatalog BuildGameCatalog(const GameContext& context) {
  ScreenCatalog catalog = GatherGameScreens(context);
  catalog.ThrowIfUnsound();
  return catalog;
}

}  // namespace zerathon
