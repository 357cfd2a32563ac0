#pragma once
// The small craft shop Form23: one free craft for the cargo bay. It charges and
// tests nothing, and going back does not reopen the communications screen.
#include "framework/screen_catalog.h"

namespace zerathon {

// The screens laid out here.
inline constexpr ScreenId Form23{23};

}  // namespace zerathon

namespace zerathon::economy {

void AddSmallCraftShop(ScreenCatalog& catalog);

// The choices, the names and pictures they copy, and the button back, by the names
// the design gives them; the layout names its elements with these constants.
namespace form23 {
inline constexpr ElementRef Label4{Form23, "Label4"};  // Select, shuttlepod
inline constexpr ElementRef Label6{Form23, "Label6"};  // Select, personnel shuttle
inline constexpr ElementRef Label7{Form23, "Label7"};  // Select, assault fighter
inline constexpr ElementRef Label2{Form23, "Label2"};  // Shuttlepod
inline constexpr ElementRef Label3{Form23, "Label3"};  // Personnelle Shuttle
inline constexpr ElementRef Label5{Form23, "Label5"};  // Experimental Assault Fighter
inline constexpr ElementRef Picture2{Form23, "Picture2"};
inline constexpr ElementRef Picture3{Form23, "Picture3"};
inline constexpr ElementRef Picture4{Form23, "Picture4"};
inline constexpr ElementRef Picture1{Form23, "Picture1"};  // no entry
}  // namespace form23

// The same by what they are.
inline constexpr ElementRef CloseShopButton = form23::Picture1;

}  // namespace zerathon::economy
