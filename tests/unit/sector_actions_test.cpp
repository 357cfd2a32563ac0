// Scanning, ceding and calling from the current sector of the command screen.
#include <string>

#include "campaign/campaign_state.h"
#include "campaign/command_screen.h"
#include "campaign/sector_catalog.h"
#include "campaign/sector_map.h"
#include "tests/support/test_game.h"

namespace zerathon {
namespace {

using campaign::Credits;
using campaign::CurrentLocation;
using campaign::ResearchPoints;

// The home sector's map entry, looked up once. The cede test paints its square and code label blue
// before each click, so black afterwards can only come from the command.
const campaign::MapSector& kHome = *campaign::FindMapSector(campaign::kHomeSector);

class SectorActionsTest : public testing::TestGame {
 protected:
  // Shows Form5, then fills its location and research fields. The default research of 50 is the
  // base every expectation below counts from: 55 after one scan, 60 after two, 50 when nothing is
  // added.
  void StandIn(std::string_view location, std::string_view research = "50") {
    screens.Show(Form5);
    screens.SetCaption(CurrentLocation, location);
    screens.SetCaption(ResearchPoints, research);
  }
};

TEST_F(SectorActionsTest, ScanGivesFivePointsAnywhereButTheIonStorm) {
  // Only the exact code "C4" is the ion storm, so lowercase "c4", unknown codes, "N/A" and an
  // empty location each earn five points a scan and never show Form36.
  for (std::string_view location : {"N/A", "A5", "E5", "B4", "c4", ""}) {
    SCOPED_TRACE(std::string(location));
    StandIn(location);
    Click(campaign::ScanSectorCommand);
    EXPECT_EQ(screens.Caption(ResearchPoints), "55");
    Click(campaign::ScanSectorCommand);
    EXPECT_EQ(screens.Caption(ResearchPoints), "60");
    EXPECT_FALSE(Visible(Form36));
  }
}

TEST_F(SectorActionsTest, ScanInIonStormStartsTheMissionWithoutScanPoints) {
  // Hiding a screen that was never created creates it hidden and runs its Load now. The click
  // below then only shows Form36, and research stays at 50.
  screens.Hide(Form36);  // created beforehand, so its first scan points are already given
  StandIn("C4");
  Click(campaign::ScanSectorCommand);
  EXPECT_TRUE(Visible(Form36));
  EXPECT_EQ(screens.Caption(ResearchPoints), "50");
}

// Totals that are not a plain number, including "1,5," and "5e", must come back exactly as they
// were, not as zero or a partly read value.
TEST_F(SectorActionsTest, ScanLeavesAResearchTotalWithoutNumberAlone) {
  for (std::string_view research : {"", "N/A", "lots", "1,5,", "5e"}) {
    StandIn("A5", research);
    Click(campaign::ScanSectorCommand);
    EXPECT_EQ(screens.Caption(ResearchPoints), research);
  }
}

TEST_F(SectorActionsTest, BothCedeCommandsBlackenHomeAndEndTheCampaign) {
  for (ElementRef cede : {campaign::CedeToVorraksCommand, campaign::CedeToSelvanisCommand}) {
    for (std::string_view location : {"N/A", "E5"}) {
      SCOPED_TRACE(std::string(cede.element) + " " + std::string(location));
      // Form21 is hidden before each case so that seeing it visible afterwards proves this click
      // showed it.
      screens.Hide(Form21);
      StandIn(location);
      screens.SetCaption(Credits, "1234");
      screens.SetFillColor(kHome.square, colors::kBlue);
      screens.SetBackColor(kHome.code_label, colors::kBlue);
      Click(cede);
      EXPECT_EQ(screens.FillColor(kHome.square), colors::kBlack);
      EXPECT_EQ(screens.BackColor(kHome.code_label), colors::kBlack);
      EXPECT_TRUE(Visible(Form21));
      // The fields keep their values until the game over screen's button.
      EXPECT_EQ(screens.Caption(CurrentLocation), location);
      EXPECT_EQ(screens.Caption(Credits), "1234");
      EXPECT_EQ(screens.Caption(ResearchPoints), "50");
    }
  }
}

struct CallCase {
  std::string_view location;
  // The number of the form the call should show: 12 for home, 34 for the unknown object.
  int shown;  // 0: nothing
};

TEST_F(SectorActionsTest, CommunicateCallsHomeOrTheUnknownObject) {
  // Only the exact codes "A5" and "C4" place a call. A lowercase code, a trailing blank, another
  // sector, "N/A" or an empty location shows neither form.
  const CallCase cases[] = {{"A5", 12}, {"C4", 34}, {"N/A", 0}, {"E5", 0},
                            {"B5", 0},  {"a5", 0},  {"C4 ", 0}, {"", 0}};
  for (const CallCase& c : cases) {
    SCOPED_TRACE(std::string(c.location));
    // Both forms are hidden first, so their visibility reflects only this click, and research must
    // stay at 50.
    screens.Hide(Form12);
    screens.Hide(Form34);
    StandIn(c.location);
    Click(campaign::CommunicateCommand);
    EXPECT_EQ(Visible(Form12), c.shown == 12);
    EXPECT_EQ(Visible(Form34), c.shown == 34);
    EXPECT_EQ(screens.Caption(ResearchPoints), "50");
  }
}

}  // namespace
}  // namespace zerathon
