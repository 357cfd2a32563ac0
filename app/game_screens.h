#pragma once
// Every screen of the game by its design name, gathered from the subsystems that lay
// them out, for the code and the tests that meet all of them.
#include "campaign/command_screen.h"
#include "campaign/linked_screens.h"
#include "campaign/picture_stores.h"
#include "campaign/save_file.h"
#include "campaign/sector_actions.h"
#include "campaign/ship_movement.h"
#include "comms/communications.h"
#include "comms/ion_storm_mission.h"
#include "economy/refit.h"
#include "economy/repair.h"
#include "economy/shipyard.h"
#include "economy/small_craft_shop.h"
#include "economy/starship_sale.h"
#include "frontend/setup_screens.h"
#include "frontend/title_screens.h"
