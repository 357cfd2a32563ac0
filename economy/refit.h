#pragma once
// The refit screen Form20 with the research shortfall notice Form6 and the no ship to
// refit notice Form32: raising the ship's strengths for research points.
#include "framework/screen_catalog.h"

namespace zerathon {

// The screens laid out here.
inline constexpr ScreenId Form20{20};
inline constexpr ScreenId Form6{6};
inline constexpr ScreenId Form32{32};

}  // namespace zerathon

namespace zerathon::economy {

void AddRefitScreens(ScreenCatalog& catalog);

// The buttons and the texts written from the upgrade table, by the names the design
// gives them; the layouts name their elements with these constants.
namespace form20 {
inline constexpr ElementRef Label11{Form20, "Label11"};  // Upgrade, torpedoes
inline constexpr ElementRef Label12{Form20, "Label12"};  // Upgrade, blasters
inline constexpr ElementRef Label13{Form20, "Label13"};  // Upgrade, shields
inline constexpr ElementRef Label1{Form20, "Label1"};  // what each upgrade raises
inline constexpr ElementRef Label5{Form20, "Label5"};
inline constexpr ElementRef Label8{Form20, "Label8"};
inline constexpr ElementRef Label4{Form20, "Label4"};  // research prices
inline constexpr ElementRef Label7{Form20, "Label7"};
inline constexpr ElementRef Label10{Form20, "Label10"};
inline constexpr ElementRef Picture4{Form20, "Picture4"};  // no entry
}  // namespace form20
namespace form6 {
inline constexpr ElementRef Picture1{Form6, "Picture1"};
}  // namespace form6
namespace form32 {
inline constexpr ElementRef Picture2{Form32, "Picture2"};
}  // namespace form32

// The same by what they are.
inline constexpr ElementRef CloseRefitButton = form20::Picture4;

}  // namespace zerathon::economy
