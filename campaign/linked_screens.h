#pragma once
// The screens of the other subsystems that the campaign opens: the title screen and
// the exit confirmation, the commander setup the reset empties, the contacts, the
// unknown object and the ion storm mission's first report. Their owners lay them out
// and take their numbers from here, since the campaign includes none of them.
#include "framework/screen_id.h"

namespace zerathon {

inline constexpr ScreenId Form1{1};    // the title screen (frontend)
inline constexpr ScreenId Form2{2};    // the exit confirmation (frontend)
inline constexpr ScreenId Form3{3};    // the commander setup (frontend)
inline constexpr ScreenId Form12{12};  // the contacts (comms)
inline constexpr ScreenId Form34{34};  // the unknown object's contact (comms)
inline constexpr ScreenId Form36{36};  // the ion storm mission's first report (comms)

}  // namespace zerathon
