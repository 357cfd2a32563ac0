#pragma once
// The ion storm mission: the dialogue screens Form36 to Form57 (but Form49) and the
// hidden marker screen Form59. Scanning C4 shows Form36; the rest follows from the
// mission's own buttons.
#include "campaign/linked_screens.h"
#include "framework/screen_catalog.h"
#include "framework/screen_manager.h"

namespace zerathon {

// The screens laid out here.
inline constexpr ScreenId Form37{37};
inline constexpr ScreenId Form38{38};
inline constexpr ScreenId Form39{39};
inline constexpr ScreenId Form40{40};
inline constexpr ScreenId Form41{41};
inline constexpr ScreenId Form42{42};
inline constexpr ScreenId Form43{43};
inline constexpr ScreenId Form44{44};
inline constexpr ScreenId Form45{45};
inline constexpr ScreenId Form46{46};
inline constexpr ScreenId Form47{47};
inline constexpr ScreenId Form48{48};
inline constexpr ScreenId Form50{50};
inline constexpr ScreenId Form51{51};
inline constexpr ScreenId Form52{52};
inline constexpr ScreenId Form53{53};
inline constexpr ScreenId Form54{54};
inline constexpr ScreenId Form55{55};
inline constexpr ScreenId Form56{56};
inline constexpr ScreenId Form57{57};
inline constexpr ScreenId Form59{59};

}  // namespace zerathon

namespace zerathon::comms {

void AddMissionScreens(ScreenCatalog& catalog);

// Form36's Load handler: the first scan of the ion storm in a program run is worth
// 50 research points, counted before Form36 is first shown.
void OnIonStormFirstScan(ScreenManager& screens);

// The confirm buttons, the decision screens' choices and the hidden marker, by the
// names the design gives them; the mission script names its elements with these.
namespace form36 {
inline constexpr ElementRef Picture2{Form36, "Picture2"};
}  // namespace form36
namespace form37 {
inline constexpr ElementRef Picture2{Form37, "Picture2"};
}  // namespace form37
namespace form38 {
inline constexpr ElementRef Picture2{Form38, "Picture2"};
}  // namespace form38
namespace form39 {
inline constexpr ElementRef Picture2{Form39, "Picture2"};
}  // namespace form39
namespace form40 {
inline constexpr ElementRef Picture2{Form40, "Picture2"};
}  // namespace form40
namespace form41 {
inline constexpr ElementRef Picture2{Form41, "Picture2"};
}  // namespace form41
namespace form42 {
inline constexpr ElementRef Picture2{Form42, "Picture2"};
}  // namespace form42
namespace form43 {
inline constexpr ElementRef Picture2{Form43, "Picture2"};
}  // namespace form43
namespace form44 {
inline constexpr ElementRef Picture2{Form44, "Picture2"};
}  // namespace form44
namespace form45 {
inline constexpr ElementRef Picture2{Form45, "Picture2"};
}  // namespace form45
namespace form47 {
inline constexpr ElementRef Picture2{Form47, "Picture2"};
}  // namespace form47
namespace form48 {
inline constexpr ElementRef Picture2{Form48, "Picture2"};
}  // namespace form48
namespace form50 {
inline constexpr ElementRef Picture2{Form50, "Picture2"};
}  // namespace form50
namespace form51 {
inline constexpr ElementRef Picture2{Form51, "Picture2"};
}  // namespace form51
namespace form53 {
inline constexpr ElementRef Picture2{Form53, "Picture2"};
}  // namespace form53
namespace form54 {
inline constexpr ElementRef Picture2{Form54, "Picture2"};
}  // namespace form54
namespace form55 {
inline constexpr ElementRef Picture2{Form55, "Picture2"};
}  // namespace form55
namespace form56 {
inline constexpr ElementRef Picture2{Form56, "Picture2"};
}  // namespace form56
namespace form57 {
inline constexpr ElementRef Picture2{Form57, "Picture2"};
}  // namespace form57
namespace form46 {
inline constexpr ElementRef Label1{Form46, "Label1"};  // the speaker
inline constexpr ElementRef Label2{Form46, "Label2"};  // the spoken text
inline constexpr ElementRef Picture13{Form46, "Picture13"};  // the tactical officer
inline constexpr ElementRef Label3{Form46, "Label3"};  // Continue to scan the lifeform
inline constexpr ElementRef Label7{Form46, "Label7"};  // Scan the Vorrak Talon
inline constexpr ElementRef Label4{Form46, "Label4"};  // Fire on the Vorrak Talon
inline constexpr ElementRef Label5{Form46, "Label5"};  // Fire on the lifeform
inline constexpr ElementRef Label6{Form46, "Label6"};  // Retreat into Accord held space
}  // namespace form46
namespace form52 {
inline constexpr ElementRef Label1{Form52, "Label1"};  // the speaker
inline constexpr ElementRef Label2{Form52, "Label2"};  // the spoken text
inline constexpr ElementRef Picture17{Form52, "Picture17"};  // the science officer
inline constexpr ElementRef Label3{Form52, "Label3"};  // Engage Warp Engines
}  // namespace form52
namespace form59 {
inline constexpr ElementRef Label1{Form59, "Label1"};  // Source of Vorrak Technology =
inline constexpr ElementRef Label2{Form59, "Label2"};  // the marker
}  // namespace form59

// The choices by what they say.
inline constexpr ElementRef ContinueScanChoice = form46::Label3;
inline constexpr ElementRef ScanTalonChoice = form46::Label7;
inline constexpr ElementRef FireOnTalonChoice = form46::Label4;
inline constexpr ElementRef FireOnLifeformChoice = form46::Label5;
inline constexpr ElementRef RetreatChoice = form46::Label6;
inline constexpr ElementRef EngageWarpChoice = form52::Label3;

}  // namespace zerathon::comms
