#include "comms/communications.h"

namespace zerathon::comms {

void AddCommunicationScreens(ScreenCatalog&) {}

}  // namespace zerathon::comms
