#pragma once
// Builders for the game's small notices: a framed message with a check-mark button,
// and the handler that closes a screen. No game rule lives here.
#include <string_view>

#include "framework/screen_layout.h"
#include "framework/screen_manager.h"

namespace zerathon {

// The handler of a button that only hides a screen, its own as a rule.
Handler Hides(ScreenId screen);

struct NoticeDef {
  ScreenId id;
  int width = 0;
  int height = 0;
  Rect frame;              // the blue rounded frame Shape1
  Rect message;            // Label1: white, centred
  double points = 21.75;   // message font size
  std::string_view text;
  Point confirm_at;        // the check-mark button
  ElementName button = "Picture1";
  Handler on_confirm = nullptr;
  Placement placement = Placement::Centred;
};

ScreenLayout NoticeLayout(const NoticeDef& notice);

}  // namespace zerathon
