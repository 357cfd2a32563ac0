#pragma once
// Repair: the no ship to repair notice Form31 and the repair quote screen Form11,
// which the game prepares for a Halcyon Class ship but never shows.
#include "framework/screen_catalog.h"

namespace zerathon {

// The screens laid out here.
inline constexpr ScreenId Form31{31};
inline constexpr ScreenId Form11{11};

}  // namespace zerathon

namespace zerathon::economy {

void AddRepairScreens(ScreenCatalog& catalog);

// The notice's button and the quote's written labels, by the names the design gives
// them; the layouts name their elements with these constants.
namespace form31 {
inline constexpr ElementRef Picture2{Form31, "Picture2"};
}  // namespace form31
namespace form11 {
inline constexpr ElementRef Label2{Form11, "Label2"};  // the quoted class
inline constexpr ElementRef Label4{Form11, "Label4"};  // the quoted amount
}  // namespace form11

// The same by what they are.
inline constexpr ElementRef QuotedClass = form11::Label2;
inline constexpr ElementRef QuotedAmount = form11::Label4;

}  // namespace zerathon::economy
