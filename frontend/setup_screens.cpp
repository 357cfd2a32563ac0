#include "frontend/setup_screens.h"

namespace zerathon::frontend {

void AddSetupScreens(ScreenCatalog&) {}

}  // namespace zerathon::frontend
