/*
 * Turns a NoticeDef into a three-element screen: the framed message in white Vorunda at its point
 * size, and a fixed 65x33 check-mark button at confirm_at that runs on_confirm.
 */
#include "campaign/notice_layout.h"

#include "campaign/game_fonts.h"

namespace zerathon {

Handler Hides(ScreenId screen) {
  return [screen](ScreenManager& screens) { screens.Hide(screen); };
}

ScreenLayout NoticeLayout(const NoticeDef& n) {
  ScreenLayout layout{.id = n.id, .width = n.width, .height = n.height, .placement = n.placement};
  layout.elements = {
      MakeFrame("Shape1", n.frame),
      MakeLabel("Label1", n.message, Vorunda(n.points), colors::kWhite, n.text, Align::Centre),
      MakePicture(n.button, {n.confirm_at.x, n.confirm_at.y, 65, 33}, "check_mark", n.on_confirm),
  };
  return layout;
}

}  // namespace zerathon
