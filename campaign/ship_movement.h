#pragma once
// Moving the starship: "Move Ship", the destination prompt Form14 and the no ship
// to move notice Form15.
#include "framework/screen_catalog.h"
#include "framework/screen_manager.h"

namespace zerathon {

// The screens laid out here.
inline constexpr ScreenId Form14{14};
inline constexpr ScreenId Form15{15};

}  // namespace zerathon

namespace zerathon::campaign {

void AddMovementScreens(ScreenCatalog& catalog);

// The prompt's entry and buttons and the notice's button, by the names the design
// gives them; the layouts name their elements with these constants.
namespace form14 {
inline constexpr ElementRef Text1{Form14, "Text1"};
inline constexpr ElementRef Picture2{Form14, "Picture2"};
inline constexpr ElementRef Picture1{Form14, "Picture1"};
}  // namespace form14
namespace form15 {
inline constexpr ElementRef Picture2{Form15, "Picture2"};
}  // namespace form15

// The same by what they are.
inline constexpr ElementRef DestinationEntry = form14::Text1;
inline constexpr ElementRef ConfirmMoveButton = form14::Picture2;
inline constexpr ElementRef CancelMoveButton = form14::Picture1;

// "Move Ship" on the command screen.
void OnMoveShip(ScreenManager& screens);

}  // namespace zerathon::campaign
