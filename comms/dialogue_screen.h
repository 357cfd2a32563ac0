#pragma once
// The dialogue screen: the one layout shared by the communications screens and the
// mission screens. A short description (size, speaker, portrait, spoken text, a
// button and/or blue choices) becomes a full ScreenLayout. It holds no handlers of
// its own and knows nothing of what the buttons do.
//
// Usage, next to the screen's handlers:
//
//   ScreenLayout ScienceReportScreen() {
//     return BuildDialogueScreen({
//         .id = Form36, .width = 528, .height = 217,
//         .frame = {513, 201},
//         .speaker_at = {40, 16}, .speaker = "Science Officer:",
//         .portrait = OfficerPortrait("Picture17", {40, 56}, "portrait_science"),
//         .text_box = {136, 56, 369, 105}, .text = kScienceText,
//         .button = ConfirmButton("Picture2", {232, 168}, OnConfirmForm36),
//     });
//   }
//
// The spoken text is owned by the description and kept by the layout it becomes, so
// it may be built at run time (Blanks below).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/screen_layout.h"

namespace zerathon::comms {

// The speaker's picture element, without a frame.
struct DialoguePortrait {
  ElementName name;          // e.g. "Picture17"
  Rect box;                  // 65x65, or 81x89 for the Vorrak commander
  std::string_view picture;  // picture catalogue name
};

// A 65x33 picture button holding the check-mark or the no-entry picture.
struct DialogueButton {
  ElementName name;
  Point at;
  std::string_view picture;
  Handler on_click = nullptr;
};

// A clickable choice: a blue label.
struct DialogueChoice {
  ElementName name;
  Rect box;
  FontStyle font;
  std::string_view caption;
  Align align = Align::Centre;
  Handler on_click = nullptr;
};

struct FrameSize {
  int width = 0;
  int height = 0;
};

struct DialogueScreen {
  ScreenId id;
  int width = 0;   // client area
  int height = 0;
  FrameSize frame;            // the blue rounded frame Shape1 always stands at 8,8
  Point speaker_at;           // Label1, 217x25, ends with a colon
  std::string_view speaker;
  DialoguePortrait portrait;
  Rect text_box;              // Label2
  std::string text;
  std::optional<DialogueButton> button;  // below the text, if any
  std::vector<DialogueChoice> choices;   // blue labels, if any
};

// A run of blanks inside a spoken text: a long one pushes the next sentence onto a
// new line.
inline std::string Blanks(std::size_t count) { return std::string(count, ' '); }

// The full layout: frame, speaker, portrait, text, then choices and button.
ScreenLayout BuildDialogueScreen(const DialogueScreen& screen);

// A 65x65 portrait of an officer or the headquarters admiral.
DialoguePortrait OfficerPortrait(const ElementName& name, Point at, std::string_view picture);
// The Vorrak commander's larger portrait, 81x89.
DialoguePortrait VorrakCommanderPortrait(const ElementName& name, Point at);

DialogueButton ConfirmButton(const ElementName& name, Point at, Handler on_click = nullptr);
DialogueButton NoEntryButton(const ElementName& name, Point at, Handler on_click = nullptr);

}  // namespace zerathon::comms
