#pragma once
// The two picture stores: the sector picture store Form18 and the portrait picture
// store Form33. They are screens that are never shown; operations copy pictures
// out of their elements into the campaign picture fields. They live with the campaign,
// whose fields they fill; the economy and the ion storm mission copy from them too.
#include "framework/screen_catalog.h"

namespace zerathon::campaign {

void AddPictureStores(ScreenCatalog& catalog);

// Form18.Picture4 holds no picture: copying it clears a field.
inline constexpr ElementRef kEmptyStorePicture{Form18, "Picture4"};
// Form18.Picture5, the Sol system: the home sector's picture.
inline constexpr ElementRef kSolStorePicture{Form18, "Picture5"};

}  // namespace zerathon::campaign
