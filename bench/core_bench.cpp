// The headless core's hot paths: a click that opens and closes a pop-up, a click that
// changes the campaign, and laying out the longest report text.
#include <benchmark/benchmark.h>

#include <string>

#include "app/game_catalog.h"
#include "campaign/game_fonts.h"
#include "campaign/sector_catalog.h"
#include "framework/screen_manager.h"
#include "framework/text_layout.h"
#include "frontend/title_screens.h"

namespace zerathon {
namespace {

// Every UTF-8 byte counts as half the pixel height wide and a line is one pixel height tall; for
// example, 10 bytes at height 14 measure 70.
class MonospaceMetrics : public FontMetrics {
 public:
  int TextWidth(const FontStyle& font, std::string_view utf8) const override {
    return static_cast<int>(utf8.size()) * font.pixel_height / 2;
  }
  int LineHeight(const FontStyle& font) const override { return font.pixel_height; }
};

void BM_OpenAndCloseGameMenu(benchmark::State& state) {
  const ScreenCatalog catalog = BuildGameCatalog();
  ScreenManager screens(catalog);
  // Starts from the title screen; each iteration opens the pop-up with the Single Player banner
  // and closes it with form58's Picture7.
  screens.Show(Form1);
  for (auto _ : state) {
    screens.ClickElement(frontend::SinglePlayerBanner);
    screens.ClickElement(frontend::form58::Picture7);
  }
}
BENCHMARK(BM_OpenAndCloseGameMenu);

void BM_BuildCatalog(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(BuildGameCatalog());
}
BENCHMARK(BM_BuildCatalog);

void BM_LayoutLongestReport(benchmark::State& state) {
  MonospaceMetrics metrics;
  std::string_view longest;
  // Picks the longest sector info text by byte count; on a tie the first one stays.
  for (const auto& entry : campaign::SectorCatalog()) {
    if (entry.info.size() > longest.size()) longest = entry.info;
  }
  for (auto _ : state) {
    // Uses the same 321x145 box and small font as the command screen's sector info label.
    benchmark::DoNotOptimize(LayoutLabelText(longest, Vorunda(14.25), 321, 145, Align::Left, metrics));
  }
}
BENCHMARK(BM_LayoutLongestReport);

}  // namespace
}  // namespace zerathon
