#pragma once
// The ion storm mission as a state table: one row per dialogue screen, its dialogue
// as the player reads it and what its confirm button and its choices do. Pure data;
// ion_storm_mission.cpp makes the layouts and handlers from it.
#include <span>
#include <string_view>
#include <vector>

#include "comms/dialogue_screen.h"
#include "comms/mission_steps.h"

namespace zerathon::comms {

// A blue choice of a decision screen (Vorunda 20.25, centred) and what it does.
struct MissionChoice {
  ElementName name;
  Rect box;
  std::string_view caption;
  std::vector<MissionStep> steps;
};

struct MissionScreen {
  DialogueScreen dialogue;              // its confirm button, if any, has no handler of its own
  std::vector<MissionStep> on_confirm;  // what the confirm button does
  std::vector<MissionChoice> choices;   // the decision screens' choices instead of a button
};

// The table lives for the whole program run, so the handlers may refer into it.
std::span<const MissionScreen> MissionScreens();

}  // namespace zerathon::comms
