#include "comms/ion_storm_mission.h"

namespace zerathon::comms {

void AddMissionScreens(ScreenCatalog&) {}

}  // namespace zerathon::comms
