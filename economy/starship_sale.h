#pragma once
// The sale confirmation Form8: selling the owned starship for its full credit price.
#include "framework/screen_catalog.h"

namespace zerathon {

// The screens laid out here.
inline constexpr ScreenId Form8{8};

}  // namespace zerathon

namespace zerathon::economy {

void AddSaleScreen(ScreenCatalog& catalog);

// The buttons, by the names the design gives them; the layout names them with these.
namespace form8 {
inline constexpr ElementRef Picture1{Form8, "Picture1"};  // check mark: sell
inline constexpr ElementRef Picture2{Form8, "Picture2"};  // no entry: keep
}  // namespace form8

// The same by what they do.
inline constexpr ElementRef ConfirmSaleButton = form8::Picture1;
inline constexpr ElementRef KeepShipButton = form8::Picture2;

}  // namespace zerathon::economy
