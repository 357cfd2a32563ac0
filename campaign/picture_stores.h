#pragma once
// The two picture stores: the sector picture store Form18 and the portrait picture
// store Form33. They are screens that are never shown; operations copy pictures
// out of their elements into the campaign picture fields. They live with the campaign,
// whose fields they fill; the economy and the ion storm mission copy from them too.
#include "framework/screen_catalog.h"

namespace zerathon {

// The screens laid out here.
inline constexpr ScreenId Form18{18};
inline constexpr ScreenId Form33{33};

}  // namespace zerathon

namespace zerathon::campaign {

void AddPictureStores(ScreenCatalog& catalog);

// The store elements that code copies from, by the names the design gives them; the
// layouts name their elements with these constants.
namespace form18 {
inline constexpr ElementRef Picture1{Form18, "Picture1"};  // Halcyon Class plan
inline constexpr ElementRef Picture2{Form18, "Picture2"};  // Sentinel Class plan
inline constexpr ElementRef Picture3{Form18, "Picture3"};  // Zenith Class plan
inline constexpr ElementRef Picture4{Form18, "Picture4"};  // no picture
inline constexpr ElementRef Picture5{Form18, "Picture5"};  // the Sol system
inline constexpr ElementRef Picture6{Form18, "Picture6"};  // a station
inline constexpr ElementRef Picture10{Form18, "Picture10"};  // asteroids
inline constexpr ElementRef Picture11{Form18, "Picture11"};  // a lakeside city
inline constexpr ElementRef Picture13{Form18, "Picture13"};  // a pale city
inline constexpr ElementRef Picture14{Form18, "Picture14"};  // a grey planet
}  // namespace form18
namespace form33 {
inline constexpr ElementRef Picture8{Form33, "Picture8"};  // the ion storm
}  // namespace form33

// Form18.Picture4 holds no picture: copying it clears a field.
inline constexpr ElementRef kEmptyStorePicture = form18::Picture4;
// Form18.Picture5, the Sol system: the home sector's picture.
inline constexpr ElementRef kSolStorePicture = form18::Picture5;

}  // namespace zerathon::campaign
