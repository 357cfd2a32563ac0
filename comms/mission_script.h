#pragma once
// The ion storm mission as a state table: one row per dialogue screen with its
// layout, its text and what its confirm button does, and the choices of the
// decision screens with what each does. Pure data; the handlers and layouts are
// made from it in ion_storm_mission.cpp.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "comms/dialogue_screen.h"
#include "comms/mission_steps.h"

namespace zerathon::comms {

struct MissionScreen {
  ScreenId id;
  int width = 0;  // client area
  int height = 0;
  FrameSize frame;
  Point speaker_at;
  std::string_view speaker;
  DialoguePortrait portrait;
  Rect text_box;
  std::string text;                  // built once; the screen's Label2 refers to it
  std::optional<Point> confirm_at;   // Picture2; none on the decision screens
  std::vector<MissionStep> on_confirm;
};

// A blue choice label of a decision screen, Vorunda 20.25, centred.
struct MissionChoice {
  ScreenId screen;
  std::string_view name;
  Rect box;
  std::string_view caption;
  std::vector<MissionStep> steps;
};

inline constexpr std::size_t kMissionScreenCount = 21;
inline constexpr std::size_t kMissionChoiceCount = 6;

// Both tables live for the whole program run, so views into them stay valid.
std::span<const MissionScreen> MissionScreens();
std::span<const MissionChoice> MissionChoices();

}  // namespace zerathon::comms
