#include "campaign/command_screen.h"

namespace zerathon::campaign {

void AddCommandScreens(ScreenCatalog&) {}

}  // namespace zerathon::campaign
