#include "campaign/campaign_state.h"

namespace zerathon::campaign {

std::optional<double> ReadNumber(ScreenManager&, ElementRef) { return std::nullopt; }
bool AddToNumber(ScreenManager&, ElementRef, double) { return false; }
void CopyPicture(ScreenManager&, ElementRef, ElementRef) {}
void ResetCampaign(ScreenManager&) {}

}  // namespace zerathon::campaign
