#pragma once
// The communications screens: contacts Form12 and Form34, standing orders Form24,
// academy Form13, simulator Form16 and the unknown object report Form35. They only
// show and hide screens; none reads or changes a campaign field.
#include "campaign/linked_screens.h"
#include "framework/screen_catalog.h"

namespace zerathon {

// The screens laid out here.
inline constexpr ScreenId Form13{13};
inline constexpr ScreenId Form16{16};
inline constexpr ScreenId Form24{24};
inline constexpr ScreenId Form35{35};

}  // namespace zerathon

namespace zerathon::comms {

void AddCommunicationScreens(ScreenCatalog& catalog);

// The choices and buttons, by the names the design gives them; the layouts name their
// elements with these constants.
namespace form12 {
inline constexpr ElementRef Label3{Form12, "Label3"};  // Armada Command
inline constexpr ElementRef Label4{Form12, "Label4"};  // Armada Academy
inline constexpr ElementRef Label5{Form12, "Label5"};  // Waystation 001
inline constexpr ElementRef Label6{Form12, "Label6"};  // Tharsis Shipyards
inline constexpr ElementRef Picture1{Form12, "Picture1"};
}  // namespace form12
namespace form13 {
inline constexpr ElementRef Label2{Form13, "Label2"};  // Beam Down to Armada Academy
inline constexpr ElementRef Label3{Form13, "Label3"};  // Stay aboard your vessel
}  // namespace form13
namespace form24 {
inline constexpr ElementRef Picture2{Form24, "Picture2"};
}  // namespace form24
namespace form34 {
inline constexpr ElementRef Label3{Form34, "Label3"};  // Unknown Object
inline constexpr ElementRef Picture1{Form34, "Picture1"};
}  // namespace form34
namespace form35 {
inline constexpr ElementRef Picture2{Form35, "Picture2"};
}  // namespace form35

}  // namespace zerathon::comms
