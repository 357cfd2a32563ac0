#pragma once
// The captions the game draws wider than their labels on purpose, which the tests
// of fitting text leave out.
#include <string_view>

#include "framework/element_def.h"
#include "frontend/title_screens.h"

namespace zerathon::testing {

// "IPX Network" is the one such caption: its second word falls below the box.
inline bool CutOnPurpose(ScreenId screen, std::string_view label) {
  return ElementRef{screen, label} == frontend::form22::Label6;
}

}  // namespace zerathon::testing
