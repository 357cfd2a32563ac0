#pragma once
// The new campaign setup: commander setup Form3, invalid entry notice Form30 and
// empire selection Form4, with their handlers.
#include "campaign/campaign_state.h"
#include "campaign/linked_screens.h"
#include "framework/screen_catalog.h"
#include "framework/screen_manager.h"

namespace zerathon {

// The screens laid out here.
inline constexpr ScreenId Form4{4};
inline constexpr ScreenId Form30{30};

}  // namespace zerathon

namespace zerathon::frontend {

void AddSetupScreens(ScreenCatalog& catalog);

// The setup screen's entries: the commander's name and the starting credits.
using campaign::kCreditsEntry;
using campaign::kNameEntry;

// The buttons, by the names the design gives them and by what they do; the layouts
// name their elements with these constants.
namespace form3 {
inline constexpr ElementRef Picture1{Form3, "Picture1"};
inline constexpr ElementRef Picture2{Form3, "Picture2"};
}  // namespace form3
namespace form4 {
inline constexpr ElementRef Picture1{Form4, "Picture1"};
inline constexpr ElementRef Picture4{Form4, "Picture4"};
// The decoration, which takes no clicks: the rivals' pictures and the names.
inline constexpr ElementRef Picture2{Form4, "Picture2"};
inline constexpr ElementRef Picture3{Form4, "Picture3"};
inline constexpr ElementRef Label1{Form4, "Label1"};
inline constexpr ElementRef Label2{Form4, "Label2"};
inline constexpr ElementRef Label3{Form4, "Label3"};
inline constexpr ElementRef Label4{Form4, "Label4"};
}  // namespace form4
namespace form30 {
inline constexpr ElementRef Picture1{Form30, "Picture1"};
}  // namespace form30
inline constexpr ElementRef ConfirmSetupButton = form3::Picture1;
inline constexpr ElementRef CancelSetupButton = form3::Picture2;
inline constexpr ElementRef AccordPicture = form4::Picture1;
inline constexpr ElementRef BackToSetupButton = form4::Picture4;
inline constexpr ElementRef CloseInvalidEntryButton = form30::Picture1;

// The name written into an empty name entry, and the lowest starting credits.
inline constexpr std::string_view kDefaultCommanderName = "Ravel D. Osk";
inline constexpr double kLowestStartingCredits = 1250;

// The setup screen's confirm: tests the entries and opens the notice or the empire
// selection.
void OnConfirmSetup(ScreenManager& screens);
// The Accord picture: starts the campaign with the entries as they stand.
void OnStartCampaign(ScreenManager& screens);

}  // namespace zerathon::frontend
