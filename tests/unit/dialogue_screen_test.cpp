// The shared dialogue layout: every screen built with it has the common parts.
#include <algorithm>

#include "assets/picture_catalog.h"
#include "campaign/game_fonts.h"
#include "campaign/picture_stores.h"
#include "comms/dialogue_screen.h"
#include "comms/ion_storm_mission.h"
#include "tests/support/test_game.h"

namespace zerathon {
namespace {

// Returns the first element with that name, or null when none has it.
const ElementDef* FindSpec(const ScreenLayout& layout, std::string_view name) {
  auto it = std::ranges::find(layout.elements, name, &ElementDef::name);
  return it == layout.elements.end() ? nullptr : &*it;
}

TEST(DialogueScreenTest, BuildsFrameSpeakerPortraitTextChoicesAndButton) {
  bool chosen = false;
  const Handler on_choice = [&chosen](ScreenManager&) { chosen = true; };
  // Built from a spec alone, without a catalogue, so each part the builder adds can be checked.
  const ScreenLayout layout = comms::BuildDialogueScreen({
      .id = Form45, .width = 528, .height = 217,
      .frame = {513, 201},
      .speaker_at = {40, 16}, .speaker = "Vorrak Commander:",
      .portrait = comms::VorrakCommanderPortrait("Picture14", {40, 48}),
      .text_box = {136, 56, 369, 105}, .text = "Leave now.",
      .button = comms::ConfirmButton("Picture2", {232, 168}),
      .choices = {{"Label3", {156, 152, 265, 25}, Vorunda(20.25), "Go", Align::Centre, on_choice}},
  });
  // Checks the layout against the picture catalogue; an empty list means no problem was found.
  EXPECT_TRUE(LayoutProblems(layout, &assets::FindPicture).empty());
  EXPECT_EQ(layout.placement, Placement::Centred);

  const ElementDef* frame = FindSpec(layout, "Shape1");
  ASSERT_NE(frame, nullptr);
  // The frame is placed at (8, 8) and takes the spec's frame size as its width and height.
  EXPECT_EQ(frame->box, (Rect{8, 8, 513, 201}));
  EXPECT_EQ(frame->shape, ShapeStyle::RoundedRectangle);
  EXPECT_FALSE(frame->filled);
  EXPECT_EQ(frame->fore, colors::kBlue);

  for (std::string_view name : {"Label1", "Label2"}) {
    const ElementDef* label = FindSpec(layout, name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font, Vorunda(20.25));
    EXPECT_EQ(label->fore, colors::kWhite);
    EXPECT_EQ(label->align, Align::Left);
    EXPECT_FALSE(label->on_click);
  }
  // The speaker label gets a fixed 217 by 25 box at speaker_at.
  EXPECT_EQ(FindSpec(layout, "Label1")->box, (Rect{40, 16, 217, 25}));

  const ElementDef* portrait = FindSpec(layout, "Picture14");
  ASSERT_NE(portrait, nullptr);
  // The portrait helper gives an 81 by 89 box at the point passed to it.
  EXPECT_EQ(portrait->box, (Rect{40, 48, 81, 89}));
  EXPECT_EQ(portrait->picture, "portrait_vorrak_commander");

  const ElementDef* choice = FindSpec(layout, "Label3");
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->fore, colors::kBlue);
  ASSERT_TRUE(choice->on_click);
  // An empty catalogue is enough to call the handler, which only sets the flag.
  const ScreenCatalog no_screens;
  ScreenManager screens(no_screens);
  choice->on_click(screens);
  EXPECT_TRUE(chosen);

  const ElementDef* button = FindSpec(layout, "Picture2");
  ASSERT_NE(button, nullptr);
  // The button helper gives a 65 by 33 box at its point.
  EXPECT_EQ(button->box, (Rect{232, 168, 65, 33}));
  EXPECT_EQ(button->picture, "check_mark");
}

// Every dialogue screen of the game, as registered in the catalogue.
TEST(DialogueScreenTest, GameDialogueScreensShareTheLayout) {
  const ScreenCatalog catalog = BuildGameCatalog();
  // Numbers missing from the catalogue are skipped. Every screen found must have the fixed parts
  // BuildDialogueScreen sets, so a dialogue laid out another way fails.
  for (int number : {12, 24, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 50,
                     51, 52, 53, 54, 55, 56, 57}) {
    SCOPED_TRACE(number);
    const ScreenLayout* layout = catalog.Find(ScreenId{number});
    if (layout == nullptr) continue;  // not built yet
    const ElementDef* frame = FindSpec(*layout, "Shape1");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->box.left, 8);
    EXPECT_EQ(frame->box.top, 8);
    const ElementDef* speaker = FindSpec(*layout, "Label1");
    ASSERT_NE(speaker, nullptr);
    EXPECT_EQ(speaker->box.width, 217);
    EXPECT_EQ(speaker->box.height, 25);
    // Every speaker line ends with a colon, as in "Vorrak Commander:".
    EXPECT_TRUE(speaker->text.ends_with(':'));
    const ElementDef* text = FindSpec(*layout, "Label2");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->box.width, 369);
    EXPECT_EQ(text->font, Vorunda(20.25));
    EXPECT_EQ(layout->placement, Placement::Centred);
  }
}

}  // namespace
}  // namespace zerathon
