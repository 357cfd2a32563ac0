/*
 * Implements the operations on campaign fields, which are the captions and pictures of Form5
 * elements read and written through the ScreenManager. Numbers are parsed from caption text and
 * formatted back into it, and pictures are copied between elements. ResetCampaign writes the
 * starting values back and returns to the title screen.
 */
#include "campaign/campaign_state.h"

#include <cmath>

#include "campaign/number_text.h"
#include "campaign/picture_stores.h"
#include "campaign/sector_catalog.h"

namespace zerathon::campaign {

std::optional<double> ReadNumber(ScreenManager& screens, ElementRef field) {
  return ParseNumberText(screens.Caption(field));
}

bool AddToNumber(ScreenManager& screens, ElementRef field, double delta) {
  const std::optional<double> value = ReadNumber(screens, field);
  if (!value) return false;
  const double sum = *value + delta;
  // A finite value plus a large delta can overflow to infinity, for example 1e308 + 1e308; the
  // field is then left untouched.
  if (!std::isfinite(sum)) return false;
  screens.SetCaption(field, FormatNumberText(sum));
  return true;
}

void CopyPicture(ScreenManager& screens, ElementRef from_store, ElementRef to_field) {
  screens.SetPicture(to_field, screens.GetPicture(from_store));
}

void ResetCampaign(ScreenManager& screens) {
  screens.SetText(kNameEntry, "");
  screens.SetText(kCreditsEntry, "");
  screens.SetCaption(PlayerName, "");
  screens.SetCaption(Credits, "");
  screens.SetCaption(StarshipClass, kNoStarship);
  screens.SetCaption(BlasterStrength, kNotAvailable);
  screens.SetCaption(TorpedoStrength, kNotAvailable);
  screens.SetCaption(ShieldStrength, kNotAvailable);
  screens.SetCaption(CurrentLocation, kNotAvailable);
  // The sector reports are rewritten from the home sector, the same sector the command screen's
  // layout starts with.
  WriteSectorReports(screens, HomeSector());
  screens.SetCaption(CargoBayContents, kEmptyCargoBay);
  screens.SetCaption(ResearchPoints, "150");
  CopyPicture(screens, kEmptyStorePicture, CargoPicture);
  CopyPicture(screens, kEmptyStorePicture, StarshipPicture);
  CopyPicture(screens, kSolStorePicture, SectorPicture);
  screens.Hide(Form5);
  screens.Show(Form1);
}

}  // namespace zerathon::campaign
