#include "comms/ion_storm_mission.h"

#include <array>
#include <span>
#include <stdexcept>
#include <utility>

#include "campaign/campaign_state.h"
#include "comms/dialogue_screen.h"
#include "comms/mission_script.h"
#include "comms/mission_steps.h"

namespace zerathon::comms {
namespace {

// Each button needs a handler of its own, and a handler takes nothing but the
// screen manager: so one handler per table row is made from its row number.
using StepsOf = std::span<const MissionStep> (*)(std::size_t row);

std::span<const MissionStep> ConfirmSteps(std::size_t row) { return MissionScreens()[row].on_confirm; }
std::span<const MissionStep> ChoiceSteps(std::size_t row) { return MissionChoices()[row].steps; }

template <StepsOf Steps, std::size_t Row>
void RunRow(ScreenManager& screens) {
  RunSteps(screens, Steps(Row));
}

template <StepsOf Steps, std::size_t... Rows>
constexpr std::array<Handler, sizeof...(Rows)> RowHandlers(std::index_sequence<Rows...>) {
  return {&RunRow<Steps, Rows>...};
}

constexpr auto kConfirmHandlers = RowHandlers<ConfirmSteps>(std::make_index_sequence<kMissionScreenCount>{});
constexpr auto kChoiceHandlers = RowHandlers<ChoiceSteps>(std::make_index_sequence<kMissionChoiceCount>{});

ScreenLayout MissionLayout(std::size_t row) {
  const MissionScreen& m = MissionScreens()[row];
  DialogueScreen d{.id = m.id,
                   .width = m.width,
                   .height = m.height,
                   .frame = m.frame,
                   .speaker_at = m.speaker_at,
                   .speaker = m.speaker,
                   .portrait = m.portrait,
                   .text_box = m.text_box,
                   .text = m.text};
  if (m.confirm_at) d.button = ConfirmButton("Picture2", *m.confirm_at, kConfirmHandlers[row]);
  const std::span<const MissionChoice> choices = MissionChoices();
  for (std::size_t c = 0; c < choices.size(); ++c) {
    if (choices[c].screen != m.id) continue;
    d.choices.push_back({choices[c].name, choices[c].box, Vorunda(20.25), choices[c].caption, Align::Centre,
                         kChoiceHandlers[c]});
  }
  ScreenLayout layout = BuildDialogueScreen(d);
  if (m.id == Form36) layout.on_load = OnIonStormFirstScan;
  return layout;
}

// Never shown; its Label2 is the marker that the messages from Armada set to "0".
ScreenLayout TechnologySourceScreen() {
  ScreenLayout s{.id = Form59, .width = 598, .height = 509, .placement = Placement::SystemDefault};
  s.never_shown = true;
  s.elements = {
      MakeLabel("Label1", {0, 0, 161, 17}, Vorunda(8.25), colors::kWhite, "Source of Vorrak Technology = "),
      MakeLabel(kTechnologySourceMarker.element, {160, 0, 17, 17}, Vorunda(8.25), colors::kWhite, "1"),
  };
  return s;
}

}  // namespace

void OnIonStormFirstScan(ScreenManager& screens) {
  campaign::AddToNumber(screens, campaign::ResearchPoints, 50);
}

void AddMissionScreens(ScreenCatalog& catalog) {
  // The handlers above are indexed by row; a table of another length would leave a
  // row without a handler or a handler without a row.
  if (MissionScreens().size() != kMissionScreenCount || MissionChoices().size() != kMissionChoiceCount) {
    throw std::logic_error("the ion storm mission table does not match its handlers");
  }
  for (std::size_t row = 0; row < kMissionScreenCount; ++row) catalog.Add(MissionLayout(row));
  catalog.Add(TechnologySourceScreen());
}

}  // namespace zerathon::comms
