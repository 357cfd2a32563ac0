#pragma once
// The title screen Form1 and what it opens: game menu Form58, network play Form22,
// credits Form28 and exit confirmation Form2; and the blank screen Form27.
#include "campaign/linked_screens.h"
#include "framework/screen_catalog.h"

namespace zerathon {

// The screens laid out here.
inline constexpr ScreenId Form58{58};
inline constexpr ScreenId Form22{22};
inline constexpr ScreenId Form28{28};
inline constexpr ScreenId Form27{27};

}  // namespace zerathon

namespace zerathon::frontend {

void AddTitleScreens(ScreenCatalog& catalog);

// The elements that act or that code reads, by the names the design gives them; the
// layouts name their elements with these constants.
namespace form1 {
inline constexpr ElementRef Label1{Form1, "Label1"};
inline constexpr ElementRef Picture1{Form1, "Picture1"};
inline constexpr ElementRef Picture2{Form1, "Picture2"};
inline constexpr ElementRef Picture3{Form1, "Picture3"};
inline constexpr ElementRef Picture4{Form1, "Picture4"};
inline constexpr ElementRef Label5{Form1, "Label5"};
inline constexpr ElementRef Label4{Form1, "Label4"};
inline constexpr ElementRef Label2{Form1, "Label2"};
}  // namespace form1
namespace form58 {
inline constexpr ElementRef Label2{Form58, "Label2"};
inline constexpr ElementRef Label3{Form58, "Label3"};
inline constexpr ElementRef Label4{Form58, "Label4"};
inline constexpr ElementRef Label5{Form58, "Label5"};
inline constexpr ElementRef Picture7{Form58, "Picture7"};
}  // namespace form58
namespace form22 {
inline constexpr ElementRef Label3{Form22, "Label3"};
inline constexpr ElementRef Label4{Form22, "Label4"};
inline constexpr ElementRef Label5{Form22, "Label5"};
inline constexpr ElementRef Label6{Form22, "Label6"};
inline constexpr ElementRef Picture1{Form22, "Picture1"};
}  // namespace form22
namespace form2 {
inline constexpr ElementRef Picture2{Form2, "Picture2"};
inline constexpr ElementRef Picture1{Form2, "Picture1"};
}  // namespace form2
namespace form28 {
inline constexpr ElementRef Picture1{Form28, "Picture1"};
}  // namespace form28

// The same by what they are.
inline constexpr ElementRef SinglePlayerBanner = form1::Picture1;
inline constexpr ElementRef MultiplayerBanner = form1::Picture2;
inline constexpr ElementRef ExitBanner = form1::Picture3;
inline constexpr ElementRef CreditsLink = form1::Label5;
inline constexpr ElementRef NewGameChoice = form58::Label2;
inline constexpr ElementRef ConfirmExitButton = form2::Picture2;
inline constexpr ElementRef CancelExitButton = form2::Picture1;

}  // namespace zerathon::frontend
