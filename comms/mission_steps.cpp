#include "comms/mission_steps.h"

#include "campaign/campaign_state.h"
#include "campaign/picture_stores.h"
#include "campaign/sector_catalog.h"

namespace zerathon::comms {

void ReturnToHomeSector(ScreenManager& screens) {
  const campaign::SectorEntry& home = campaign::HomeSector();
  screens.SetCaption(campaign::CurrentLocation, home.code);
  campaign::WriteSectorReports(screens, home);
  campaign::CopyPicture(screens, campaign::kSolStorePicture, campaign::SectorPicture);
}

void RunSteps(ScreenManager& screens, std::span<const MissionStep> steps) {
  for (const MissionStep& step : steps) {
    switch (step.kind) {
      case StepKind::AddToField:
        // A field without a number (a sold ship's "N/A", credits emptied by a reset)
        // cannot be added to; the mission goes on without it.
        campaign::AddToNumber(screens, step.field, step.amount);
        break;
      case StepKind::HideScreen:
        screens.Hide(step.screen);
        break;
      case StepKind::ShowScreen:
        screens.Show(step.screen);
        break;
      case StepKind::ReturnToHomeSector:
        ReturnToHomeSector(screens);
        break;
      case StepKind::MarkTechnologySource:
        screens.SetCaption(kTechnologySourceMarker, "0");
        break;
    }
  }
}

}  // namespace zerathon::comms
