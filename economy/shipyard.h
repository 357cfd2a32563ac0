#pragma once
// The shipyard Form7 with its credit shortfall notice Form9 and occupied slot notice
// Form10: buying one of the three starship classes.
#include "framework/screen_catalog.h"

namespace zerathon {

// The screens laid out here.
inline constexpr ScreenId Form7{7};
inline constexpr ScreenId Form9{9};
inline constexpr ScreenId Form10{10};

}  // namespace zerathon

namespace zerathon::economy {

void AddShipyardScreens(ScreenCatalog& catalog);

// The buttons and the texts written from the class table, by the names the design
// gives them; the layouts name their elements with these constants.
namespace form7 {
inline constexpr ElementRef Label3{Form7, "Label3"};  // Buy, Halcyon Class
inline constexpr ElementRef Label1{Form7, "Label1"};  // Buy, Sentinel Class
inline constexpr ElementRef Label8{Form7, "Label8"};  // Buy, Zenith Class
inline constexpr ElementRef Label2{Form7, "Label2"};  // Halcyon Class
inline constexpr ElementRef Label10{Form7, "Label10"};  // Sentinel Class
inline constexpr ElementRef Label5{Form7, "Label5"};  // Zenith Class
inline constexpr ElementRef Label9{Form7, "Label9"};  // credit prices
inline constexpr ElementRef Label13{Form7, "Label13"};
inline constexpr ElementRef Label15{Form7, "Label15"};
inline constexpr ElementRef Label12{Form7, "Label12"};  // research prices
inline constexpr ElementRef Label14{Form7, "Label14"};
inline constexpr ElementRef Label16{Form7, "Label16"};
inline constexpr ElementRef Picture7{Form7, "Picture7"};  // no entry
}  // namespace form7
namespace form9 {
inline constexpr ElementRef Picture1{Form9, "Picture1"};
}  // namespace form9
namespace form10 {
inline constexpr ElementRef Picture1{Form10, "Picture1"};
}  // namespace form10

// The same by what they are.
inline constexpr ElementRef CloseShipyardButton = form7::Picture7;

}  // namespace zerathon::economy
