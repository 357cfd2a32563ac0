#pragma once
// The sector options of the command screen (scan, cede, communicate, raid) and
// their notices Form17, Form19, Form25, with the never-shown notices Form26 and
// Form49. The raid's yields are data in raid_table.h.
#include "framework/screen_catalog.h"
#include "framework/screen_manager.h"

namespace zerathon {

// The screens laid out here.
inline constexpr ScreenId Form17{17};
inline constexpr ScreenId Form19{19};
inline constexpr ScreenId Form25{25};
inline constexpr ScreenId Form26{26};
inline constexpr ScreenId Form49{49};

}  // namespace zerathon

namespace zerathon::campaign {

void AddSectorActionScreens(ScreenCatalog& catalog);

// The notices' messages and buttons, by the names the design gives them; the layouts
// name their elements with these constants.
namespace form17 {
inline constexpr ElementRef Label1{Form17, "Label1"};
inline constexpr ElementRef Picture1{Form17, "Picture1"};
}  // namespace form17
namespace form19 {
inline constexpr ElementRef Label1{Form19, "Label1"};
inline constexpr ElementRef Picture1{Form19, "Picture1"};
}  // namespace form19
namespace form25 {
inline constexpr ElementRef Label1{Form25, "Label1"};
inline constexpr ElementRef Picture1{Form25, "Picture1"};
}  // namespace form25
namespace form26 {
inline constexpr ElementRef Label1{Form26, "Label1"};
inline constexpr ElementRef Picture1{Form26, "Picture1"};
}  // namespace form26
namespace form49 {
inline constexpr ElementRef Label1{Form49, "Label1"};
inline constexpr ElementRef Picture1{Form49, "Picture1"};  // the check mark, which does nothing
inline constexpr ElementRef Picture7{Form49, "Picture7"};
}  // namespace form49

// Research points for scanning any sector but the ion storm.
inline constexpr double kScanResearchPoints = 5;

// Form5.Label60: C4 starts the ion storm mission; elsewhere research points + 5.
void OnScanSector(ScreenManager& screens);
// Form5.Label61 and Label62: home sector A5 turns black, then the game over screen.
void OnCedeSector(ScreenManager& screens);
// Form5.Label64: A5 calls the contacts, C4 the unknown object, elsewhere nothing.
void OnCommunicate(ScreenManager& screens);
// Form5.Label65: the first raid table row naming CurrentLocation.
void OnRaidSector(ScreenManager& screens);

}  // namespace zerathon::campaign
