// The raid: its table in row order, its notices and the yields on the campaign fields.
#include <set>
#include <string>

#include "campaign/campaign_state.h"
#include "campaign/command_screen.h"
#include "campaign/raid_table.h"
#include "campaign/sector_actions.h"
#include "tests/support/test_game.h"

namespace zerathon {
namespace {

using campaign::Credits;
using campaign::CurrentLocation;
using campaign::ResearchPoints;

class RaidTest : public testing::TestGame {
 protected:
  // Shows the command screen with the player at location and both totals set. The defaults of 500
  // and 50 are the base the case table's yields are measured from, so C1's 1000 and 65 mean a gain
  // of 500 and 15.
  void StandIn(std::string_view location, std::string_view credits = "500",
               std::string_view research = "50") {
    screens.Show(Form5);
    screens.SetCaption(CurrentLocation, location);
    screens.SetCaption(Credits, credits);
    screens.SetCaption(ResearchPoints, research);
  }
  // Which of the three raid notices is open; 0 when none.
  int OpenNotice() const {
    // Returns the open notice's screen number, which the cases compare with 17, 19 or 25. Two
    // notices open at once fails the check, and the later one in the loop is returned.
    int open = 0;
    for (ScreenId notice : {Form17, Form19, Form25}) {
      if (Visible(notice)) {
        EXPECT_EQ(open, 0) << "two notices open";
        open = notice.number;
      }
    }
    return open;
  }
};

struct RaidCase {
  std::string_view location;
  std::string_view credits;
  std::string_view research;
  // Screen number of the notice the raid must open, 0 for none.
  int notice;
};

TEST_F(RaidTest, EachRowGivesItsYieldAndNotice) {
  // From the base of 500 and 50, rows add 500 and 15, 250 and 10, or 100 and 5. Restricted
  // sectors, N/A and unknown keys leave both totals alone, with N/A opening notice 19 instead.
  const RaidCase cases[] = {
      {"N/A", "500", "50", 19},
      // The restricted sectors: home and the seven unowned ones.
      {"A5", "500", "50", 17}, {"A3", "500", "50", 17}, {"C4", "500", "50", 17},
      {"B4", "500", "50", 17}, {"A4", "500", "50", 17}, {"D5", "500", "50", 17},
      {"C5", "500", "50", 17}, {"B5", "500", "50", 17},
      // Research first, then credits.
      {"C1", "1000", "65", 25}, {"E4", "1000", "65", 25}, {"E3", "1000", "65", 25},
      {"A1", "750", "60", 25}, {"C2", "750", "60", 25}, {"B2", "750", "60", 25},
      {"E1", "750", "60", 25}, {"D1", "750", "60", 25}, {"B1", "750", "60", 25},
      {"A2", "600", "55", 25}, {"D4", "600", "55", 25}, {"D3", "600", "55", 25},
      {"E5", "600", "55", 25}, {"E2", "600", "55", 25}, {"C3", "600", "55", 25},
      {"B3", "600", "55", 25}, {"D2", "600", "55", 25},
      // Keys are whole and case-sensitive.
      {"a5", "500", "50", 0}, {"E5 ", "500", "50", 0}, {"", "500", "50", 0},
      {"None", "500", "50", 0}, {"F9", "500", "50", 0},
  };
  for (const RaidCase& c : cases) {
    SCOPED_TRACE(std::string(c.location));
    // Notices from the previous case are closed first, since a raid's notice stays open and the
    // fixture's screens carry over between cases.
    for (ScreenId notice : {Form17, Form19, Form25}) screens.Hide(notice);
    StandIn(c.location);
    Click(campaign::RaidSectorCommand);
    EXPECT_EQ(screens.Caption(Credits), c.credits);
    EXPECT_EQ(screens.Caption(ResearchPoints), c.research);
    EXPECT_EQ(OpenNotice(), c.notice);
    // The raid leaves the location caption as it was.
    EXPECT_EQ(screens.Caption(CurrentLocation), c.location);
  }
}

TEST_F(RaidTest, TableCoversEveryMapSectorOnce) {
  const auto table = campaign::RaidTable();
  ASSERT_EQ(table.size(), 5u);
  std::set<std::string_view> seen;
  std::size_t owned = 0;
  // Row 0 is left out. Rows 1 to 4 together hold the 25 sectors once each, and rows from 2 on hold
  // 17, leaving 8 in row 1, as many as the restricted cases above.
  for (std::size_t row = 1; row < table.size(); ++row) {
    for (std::string_view code : table[row].locations) {
      EXPECT_TRUE(seen.insert(code).second) << code << " in two rows";
      if (row >= 2) ++owned;
    }
  }
  EXPECT_EQ(seen.size(), 25u);
  EXPECT_EQ(owned, 17u);
}

TEST_F(RaidTest, RaidsRepeatWithoutLimitAndNoticeStaysOpen) {
  StandIn("E5");
  // E5 is in the 600 and 55 row, so each raid adds 100 credits and 5 research to the current
  // totals: 500 to 600 to 700, and 50 to 55 to 60.
  Click(campaign::RaidSectorCommand);
  EXPECT_EQ(screens.Caption(Credits), "600");
  EXPECT_EQ(screens.Caption(ResearchPoints), "55");
  EXPECT_EQ(screens.Caption(campaign::form25::Label1), "Raid succesful");
  Click(campaign::RaidSectorCommand);  // the command screen stays usable under the notice
  EXPECT_EQ(screens.Caption(Credits), "700");
  EXPECT_EQ(screens.Caption(ResearchPoints), "60");
  EXPECT_TRUE(Visible(Form25));
}

TEST_F(RaidTest, FieldWithoutNumberIsLeftAloneWhileTheOtherGains) {
  // Credits are empty after a campaign reset; the research total still counts.
  StandIn("E5", "", "50");
  // Each total gains only when its caption reads as a number, so the empty credits stay empty
  // while research goes from 50 to 55.
  Click(campaign::RaidSectorCommand);
  EXPECT_EQ(screens.Caption(Credits), "");
  EXPECT_EQ(screens.Caption(ResearchPoints), "55");
  EXPECT_TRUE(Visible(Form25));

  // Neither 1.000.000, with two points, nor N/A reads as a number, so both captions stay as they
  // were.
  StandIn("C1", "1.000.000", "N/A");
  Click(campaign::RaidSectorCommand);
  EXPECT_EQ(screens.Caption(Credits), "1.000.000");
  EXPECT_EQ(screens.Caption(ResearchPoints), "N/A");
}

struct NoticeCase {
  ElementRef message;
  std::string_view text;
  ElementRef button;
};

// Each notice closes through its own button; for the load confirmation that is Picture7.
TEST_F(RaidTest, NoticesShowTheirMessageAndCloseWithTheirButton) {
  const NoticeCase cases[] = {
      {campaign::form17::Label1, "That is strictly against Armada regulations.", campaign::form17::Picture1},
      {campaign::form19::Label1, "You do not have a Starship to bombard the sector with!",
       campaign::form19::Picture1},
      {campaign::form25::Label1, "Raid succesful", campaign::form25::Picture1},
      {campaign::form26::Label1, "Raid unsuccesful", campaign::form26::Picture1},
      {campaign::form49::Label1, "Are you sure you want to load the game you have saved?",
       campaign::form49::Picture7},
  };
  for (const NoticeCase& c : cases) {
    const ScreenId notice = c.message.screen;
    SCOPED_TRACE(ScreenName(notice));
    screens.Show(notice);
    EXPECT_EQ(screens.Caption(c.message), c.text);
    Click(c.button);
    EXPECT_FALSE(Visible(notice));
  }
}

TEST_F(RaidTest, LoadConfirmationCheckMarkDoesNothing) {
  screens.Show(Form49);
  // Picture1 of the load confirmation leaves the screen open, unlike the Picture7 used above.
  Click(campaign::form49::Picture1);
  EXPECT_TRUE(Visible(Form49));
}

}  // namespace
}  // namespace zerathon
