#pragma once
// The effects of the ion storm mission's buttons as data: each confirm or choice is
// a short list of steps that one interpreter runs in order. The steps know nothing
// of which screen they belong to.
#include <span>

#include "framework/screen_manager.h"
#include "comms/ion_storm_mission.h"

namespace zerathon::comms {

enum class StepKind {
  AddToField,          // a campaign number field + amount
  HideScreen,
  ShowScreen,
  ReturnToHomeSector,  // the ship back in the home sector with its reports and picture
  MarkTechnologySource,
};

struct MissionStep {
  StepKind kind = StepKind::HideScreen;
  ElementRef field{};  // AddToField
  double amount = 0;   // AddToField
  ScreenId screen{};   // HideScreen, ShowScreen
};

constexpr MissionStep Add(ElementRef field, double amount) {
  return {StepKind::AddToField, field, amount, {}};
}
constexpr MissionStep HideScreen(ScreenId screen) { return {StepKind::HideScreen, {}, 0, screen}; }
constexpr MissionStep ShowScreen(ScreenId screen) { return {StepKind::ShowScreen, {}, 0, screen}; }
inline constexpr MissionStep kReturnHome{StepKind::ReturnToHomeSector};
inline constexpr MissionStep kMarkTechnologySource{StepKind::MarkTechnologySource};

// The label of the never-shown screen Form59 that the messages from Armada set to
// "0". Nothing reads it; it gates nothing.
inline constexpr ElementRef kTechnologySourceMarker = form59::Label2;

// Runs the steps in order, each before the next. A step that adds to a field holding
// no number leaves that field as it is; the later steps still run.
void RunSteps(ScreenManager& screens, std::span<const MissionStep> steps);

// CurrentLocation <- the home sector, then its three reports, then the Sol picture; whatever
// the location was before. It costs nothing.
void ReturnToHomeSector(ScreenManager& screens);

}  // namespace zerathon::comms
