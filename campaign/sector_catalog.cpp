#include "campaign/sector_catalog.h"

namespace zerathon::campaign {

std::span<const SectorEntry> SectorCatalog() { return {}; }
const SectorEntry* FindSector(std::string_view) { return nullptr; }
const SectorEntry& HomeSector() {
  static const SectorEntry kHome{"A5", "", "", "", ElementRef{Form18, "Picture5"}, 0};
  return kHome;
}
void WriteSectorReports(ScreenManager&, const SectorEntry&) {}
void CopySectorPicture(ScreenManager&, const SectorEntry&) {}

}  // namespace zerathon::campaign
