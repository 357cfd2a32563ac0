#pragma once
// The command screen Form5 (ship panel, sector map, report panel, menu column) and
// the screens that end a campaign: return to menu confirmation Form29 and game over
// Form21.
#include <filesystem>
#include <optional>

#include "campaign/campaign_state.h"
#include "campaign/linked_screens.h"
#include "framework/screen_catalog.h"
#include "framework/screen_layout.h"

namespace zerathon {

// The screens laid out here; the command screen Form5 is in campaign_state.h.
inline constexpr ScreenId Form29{29};
inline constexpr ScreenId Form21{21};

}  // namespace zerathon

namespace zerathon::campaign {

// The command screen's commands, by the names the design gives them. The layout names
// its elements with these constants, so code that refers to a command through them
// cannot miss it. The campaign fields are in campaign_state.h.
namespace form5 {
inline constexpr ElementRef Picture1{Form5, "Picture1"};
inline constexpr ElementRef Picture5{Form5, "Picture5"};  // the player's emblem
inline constexpr ElementRef Label47{Form5, "Label47"};
inline constexpr ElementRef Label50{Form5, "Label50"};
inline constexpr ElementRef Label68{Form5, "Label68"};
inline constexpr ElementRef Label60{Form5, "Label60"};
inline constexpr ElementRef Label62{Form5, "Label62"};
inline constexpr ElementRef Label61{Form5, "Label61"};
inline constexpr ElementRef Label65{Form5, "Label65"};
inline constexpr ElementRef Label64{Form5, "Label64"};
inline constexpr ElementRef Label33{Form5, "Label33"};
inline constexpr ElementRef Label36{Form5, "Label36"};
inline constexpr ElementRef Label34{Form5, "Label34"};
}  // namespace form5

// The same commands by what they say.
inline constexpr ElementRef StarshipButton = form5::Picture1;
inline constexpr ElementRef MoveShipCommand = form5::Label47;
inline constexpr ElementRef RepairShipCommand = form5::Label50;
inline constexpr ElementRef RefitShipCommand = form5::Label68;
inline constexpr ElementRef ScanSectorCommand = form5::Label60;
inline constexpr ElementRef CedeToVorraksCommand = form5::Label62;
inline constexpr ElementRef CedeToSelvanisCommand = form5::Label61;
inline constexpr ElementRef RaidSectorCommand = form5::Label65;
inline constexpr ElementRef CommunicateCommand = form5::Label64;
inline constexpr ElementRef QuitToMainMenuCommand = form5::Label33;
inline constexpr ElementRef QuitGameCommand = form5::Label36;
inline constexpr ElementRef SaveGameCommand = form5::Label34;

// The ship commands of the command screen, which the starship economy answers. The
// game wires them in where both meet (app/game_catalog.cpp), so the campaign knows
// nothing of the economy.
struct ShipCommands {
  Handler starship_button;  // Picture1
  Handler repair;           // "Repair Ship", Label50
  Handler refit;            // "Refit Ship", Label68
};

// `save_file` is where "Save Game" writes; without one, saving shows the failure notice.
void AddCommandScreens(ScreenCatalog& catalog, const ShipCommands& ship_commands,
                       const std::optional<std::filesystem::path>& save_file);

// The command screen's layout, at its creation values; the campaign lives in it.
ScreenLayout CommandScreen(const ShipCommands& ship_commands, const std::optional<std::filesystem::path>& save_file);

// Form29 and Form21, whose confirm buttons run the campaign reset; their buttons by
// the names the design gives them and by what they do.
namespace form29 {
inline constexpr ElementRef Picture1{Form29, "Picture1"};
inline constexpr ElementRef Picture2{Form29, "Picture2"};
}  // namespace form29
namespace form21 {
inline constexpr ElementRef Picture2{Form21, "Picture2"};
}  // namespace form21
inline constexpr ElementRef ConfirmReturnToMenuButton = form29::Picture1;
inline constexpr ElementRef StayInGameButton = form29::Picture2;
inline constexpr ElementRef GameOverButton = form21::Picture2;

ScreenLayout ReturnToMenuConfirmation();
ScreenLayout GameOverScreen();

}  // namespace zerathon::campaign
