/*
 * Turns a DialogueScreen description into a ScreenLayout by pushing elements in a fixed order, and
 * supplies the stock portrait and button descriptions that callers put into that description.
 * Sizes shared by every dialogue screen are the constants below; per-screen positions and sizes
 * come from the description.
 */
#include "comms/dialogue_screen.h"
#include "campaign/game_fonts.h"

namespace zerathon::comms {
namespace {

// Shape1's corner, from which the description's frame size is measured: a 513x201 frame spans to
// 521,209.
constexpr Point kFrameAt{8, 8};
constexpr int kSpeakerWidth = 217;
constexpr int kSpeakerHeight = 25;
constexpr int kButtonWidth = 65;
constexpr int kButtonHeight = 33;
constexpr FontStyle kDialogueFont = Vorunda(20.25);

}  // namespace

ScreenLayout BuildDialogueScreen(const DialogueScreen& d) {
  ScreenLayout layout{.id = d.id, .width = d.width, .height = d.height};
  auto& e = layout.elements;
  e.push_back(MakeFrame("Shape1", {kFrameAt.x, kFrameAt.y, d.frame.width, d.frame.height}));
  e.push_back(MakeLabel("Label1", {d.speaker_at.x, d.speaker_at.y, kSpeakerWidth, kSpeakerHeight},
                        kDialogueFont, colors::kWhite, d.speaker));
  e.push_back(MakePicture(d.portrait.name, d.portrait.box, d.portrait.picture));
  // The text goes through layout.Keep, so a string built at run time stays with the layout after
  // the description is gone.
  e.push_back(MakeLabel("Label2", d.text_box, kDialogueFont, colors::kWhite, layout.Keep(d.text)));
  for (const DialogueChoice& c : d.choices) {
    e.push_back(MakeLabel(c.name, c.box, c.font, colors::kBlue, c.caption, c.align, c.on_click));
  }
  // Pushed after every choice, so a screen with both lists its choices first.
  if (d.button) {
    const DialogueButton& b = *d.button;
    e.push_back(MakePicture(b.name, {b.at.x, b.at.y, kButtonWidth, kButtonHeight}, b.picture, b.on_click));
  }
  return layout;
}

DialoguePortrait OfficerPortrait(const ElementName& name, Point at, std::string_view picture) {
  return DialoguePortrait{name, {at.x, at.y, 65, 65}, picture};
}

DialoguePortrait VorrakCommanderPortrait(const ElementName& name, Point at) {
  return DialoguePortrait{name, {at.x, at.y, 81, 89}, "portrait_vorrak_commander"};
}

DialogueButton ConfirmButton(const ElementName& name, Point at, Handler on_click) {
  return DialogueButton{name, at, "check_mark", on_click};
}

DialogueButton NoEntryButton(const ElementName& name, Point at, Handler on_click) {
  return DialogueButton{name, at, "no_entry", on_click};
}

}  // namespace zerathon::comms
