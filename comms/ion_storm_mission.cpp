/*
 * Makes each row of the mission table into a dialogue layout whose button and choices run that
 * row's steps, then adds the hidden marker screen Form59.
 */
#include "comms/ion_storm_mission.h"

#include <vector>

#include "campaign/campaign_state.h"
#include "campaign/game_fonts.h"
#include "comms/dialogue_screen.h"
#include "comms/mission_script.h"
#include "comms/mission_steps.h"

namespace zerathon::comms {
namespace {

// The handler of a button or choice: runs its steps from the script.
Handler Runs(const std::vector<MissionStep>& steps) {
  // Captures the step vector by reference, so it must outlive the handler; MissionLayout only
  // passes vectors from the MissionScreens rows, which last the whole run.
  return [&steps](ScreenManager& screens) { RunSteps(screens, steps); };
}

ScreenLayout MissionLayout(const MissionScreen& m) {
  // A copy, so the table row keeps its button without a handler.
  DialogueScreen d = m.dialogue;
  if (d.button) d.button->on_click = Runs(m.on_confirm);
  for (const MissionChoice& c : m.choices) {
    d.choices.push_back({c.name, c.box, Vorunda(20.25), c.caption, Align::Centre, Runs(c.steps)});
  }
  ScreenLayout layout = BuildDialogueScreen(d);
  if (d.id == Form36) layout.on_load = OnIonStormFirstScan;
  return layout;
}

// Never shown; its Label2 is the marker that the messages from Armada set to "0".
ScreenLayout TechnologySourceScreen() {
  // Its marker label starts as "1"; the marker step of either Armada message sets it to "0".
  ScreenLayout s{.id = Form59, .width = 598, .height = 509, .placement = Placement::SystemDefault};
  s.never_shown = true;
  s.elements = {
      MakeLabel(form59::Label1, {0, 0, 161, 17}, Vorunda(8.25), colors::kWhite, "Source of Vorrak Technology = "),
      MakeLabel(kTechnologySourceMarker, {160, 0, 17, 17}, Vorunda(8.25), colors::kWhite, "1"),
  };
  return s;
}

}  // namespace

void OnIonStormFirstScan(ScreenManager& screens) {
  campaign::AddToNumber(screens, campaign::ResearchPoints, 50);
}

void AddMissionScreens(ScreenCatalog& catalog) {
  for (const MissionScreen& screen : MissionScreens()) catalog.Add(MissionLayout(screen));
  catalog.Add(TechnologySourceScreen());
}

}  // namespace zerathon::comms
