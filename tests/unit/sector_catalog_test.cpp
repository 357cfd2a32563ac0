/*
 * Checks the campaign's sector table: its eight entries in search order, the store element each
 * takes its picture from, and the shield loss on arrival. It also checks the exact lengths and
 * blank runs of the three report texts, the case-sensitive lookup by code, and the copying of
 * reports and picture onto the command screen. Pictures are reached through a ScreenManager, so
 * the tests that look at them build the game catalogue or use the TestGame fixture.
 */
#include "campaign/sector_catalog.h"

#include <string>
#include <string_view>

#include "campaign/campaign_state.h"
#include "campaign/picture_stores.h"
#include "tests/support/test_game.h"

namespace zerathon::testing {
namespace {

using campaign::FindSector;
using campaign::SectorCatalog;
using campaign::SectorEntry;

TEST(SectorCatalog, HoldsTheEightSectorsInSearchOrderWithTheirPictures) {
  // store_picture names the element that holds the picture, and picture is that picture's name. D5
  // and A4 share form18's Picture14, and only C4 takes its picture from form33 and loses 2 shield
  // points on arrival.
  struct Row {
    std::string_view code;
    ElementRef store_picture;
    std::string_view picture;
    double shield_loss;
  };
  const Row expected[] = {
      {"A5", campaign::form18::Picture5, "sector_sol", 0},
      {"B5", campaign::form18::Picture6, "sector_station", 0},
      {"C5", campaign::form18::Picture10, "sector_asteroids", 0},
      {"D5", campaign::form18::Picture14, "sector_grey_planet", 0},
      {"E5", campaign::form18::Picture13, "sector_pale_city", 0},
      {"A4", campaign::form18::Picture14, "sector_grey_planet", 0},
      {"B4", campaign::form18::Picture11, "sector_lakeside_city", 0},
      {"C4", campaign::form33::Picture8, "sector_ion_storm", 2},
  };
  // A manager over the full game catalogue resolves each entry's store element to the picture it
  // shows.
  const ScreenCatalog catalog = BuildGameCatalog();
  ScreenManager screens(catalog);
  ASSERT_EQ(SectorCatalog().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const SectorEntry& entry = SectorCatalog()[i];
    const Row& row = expected[i];
    SCOPED_TRACE(std::string(row.code));
    EXPECT_EQ(entry.code, row.code);
    EXPECT_EQ(entry.picture, row.store_picture);
    const Picture* picture = screens.GetPicture(entry.picture);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->name, row.picture);
    EXPECT_EQ(entry.shield_loss_on_arrival, row.shield_loss);
  }
  // The home sector is the table's first entry itself, the same object rather than an equal copy.
  EXPECT_EQ(&campaign::HomeSector(), &SectorCatalog()[0]);
}

// The lengths guard against a lost or added blank anywhere in the long texts.
TEST(SectorCatalog, ReportTextsHaveTheirExactLengths) {
  struct Row {
    std::string_view code;
    std::size_t info, science, tactical;
  };
  const Row expected[] = {
      {"A5", 365, 80, 40},  {"B5", 268, 128, 40}, {"C5", 355, 118, 105}, {"D5", 344, 114, 110},
      {"E5", 276, 94, 116}, {"A4", 332, 96, 85},  {"B4", 259, 95, 88},   {"C4", 320, 108, 104},
  };
  for (const Row& row : expected) {
    SCOPED_TRACE(std::string(row.code));
    const SectorEntry* entry = FindSector(row.code);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->info.size(), row.info);
    EXPECT_EQ(entry->science.size(), row.science);
    EXPECT_EQ(entry->tactical.size(), row.tactical);
  }
}

// Every text begins with three blanks and separates sentences with three blanks; only
// B5's and B4's descriptions end in blanks (three and one).
TEST(SectorCatalog, ReportTextsKeepTheirRunsOfBlanks) {
  // The blanks after the last non-blank character: "ab   " has size 5 and its last non-blank at
  // index 1, so 5 - 1 - 1 = 3.
  const auto trailing_blanks = [](std::string_view text) {
    return text.size() - 1 - text.find_last_not_of(' ');
  };
  for (const SectorEntry& entry : SectorCatalog()) {
    for (std::string_view text : {entry.info, entry.science, entry.tactical}) {
      SCOPED_TRACE(std::string(text));
      // Exactly three leading blanks: the first non-blank is at index 3.
      EXPECT_EQ(text.find_first_not_of(' '), 3u);
      // The body drops the three leading and all trailing blanks, so it starts and ends with a
      // non-blank. Every run found inside is therefore followed by a word, and body[i - 1] always
      // exists.
      const std::string_view body = text.substr(3, text.size() - 3 - trailing_blanks(text));
      // Inside the text, a run of blanks is one blank between words or three after a sentence.
      for (std::size_t i = 0; i < body.size();) {
        if (body[i] != ' ') {
          ++i;
          continue;
        }
        const std::size_t run = body.find_first_not_of(' ', i) - i;
        if (run == 3) {
          // A three-blank run must follow '.', '?' or '!'. Any other run length fails the check
          // below.
          EXPECT_NE(std::string_view(".?!").find(body[i - 1]), std::string_view::npos) << "at " << i;
        } else {
          EXPECT_EQ(run, 1u) << "at " << i;
        }
        i += run;
      }
    }
    // B5's description keeps three trailing blanks and B4's one; every other text has none.
    const std::size_t info_trailing = entry.code == "B5" ? 3 : entry.code == "B4" ? 1 : 0;
    EXPECT_EQ(trailing_blanks(entry.info), info_trailing) << entry.code;
    EXPECT_EQ(trailing_blanks(entry.science), 0u) << entry.code;
    EXPECT_EQ(trailing_blanks(entry.tactical), 0u) << entry.code;
  }
}

TEST(SectorCatalog, QuotesTheHomeSystemAndTheIonStormWordForWord) {
  const SectorEntry& home = campaign::HomeSector();
  EXPECT_EQ(home.info,
            "   Sector A5 is the Sol system, housing the primary commands of the United Accord of Planets."
            "   Earth contains Armada Command Headquaters, the prestigeous Armada Academy, and multiple research "
            "facilities.   In orbit around Mars is the Tharsis Shipyards.   They construct the latest Armada ships "
            "quickly and efficiently making the facilities the envy of other races.");
  EXPECT_EQ(home.science, "   Detecting multiple shuttles, Accord Starships, and freighters in Earth orbit.");
  EXPECT_EQ(home.tactical, "   No hostile vessels within range, sir.");
  const SectorEntry* storm = FindSector("C4");
  ASSERT_NE(storm, nullptr);
  // The storm's science report states the same 2 points the table gives as shield loss on arrival.
  EXPECT_EQ(storm->science,
            "   We have taken 2 points of damage to our shields.   I suggest we research this phenomenon while "
            "were here.");
  EXPECT_EQ(FindSector("B5")->tactical, home.tactical);
  // These endings show the trailing blanks counted above together with the words before them.
  EXPECT_TRUE(FindSector("B4")->info.ends_with("sector as well. "));
  EXPECT_TRUE(FindSector("B5")->info.ends_with("adaption systems.   "));
}

TEST(SectorCatalog, FindsOnlyTheWholeCodeInItsOwnCase) {
  for (std::string_view code : {"A5", "B5", "C5", "D5", "E5", "A4", "B4", "C4"}) {
    const SectorEntry* entry = FindSector(code);
    ASSERT_NE(entry, nullptr) << code;
    EXPECT_EQ(entry->code, code);
  }
  // No trimming, case folding or prefix matching: a stray blank or tab, a lowercase letter, a
  // partial code, an extra digit or an unknown code all give null.
  for (std::string_view typed : {"a5", "c4", " A5", "A5 ", "A1", "E1", "", "A", "A55", "C4\t"}) {
    EXPECT_EQ(FindSector(typed), nullptr) << '"' << typed << '"';
  }
}

using SectorReports = TestGame;

TEST_F(SectorReports, WriteTheThreeReportsAndCopyThePictureFromTheStore) {
  const SectorEntry& b4 = *FindSector("B4");
  campaign::WriteSectorReports(screens, b4);
  campaign::CopySectorPicture(screens, b4);
  EXPECT_EQ(screens.Caption(campaign::SectorInfoText), b4.info);
  EXPECT_EQ(screens.Caption(campaign::ScienceReport), b4.science);
  EXPECT_EQ(screens.Caption(campaign::TacticalReport), b4.tactical);
  const Picture* picture = screens.GetPicture(campaign::SectorPicture);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->name, "sector_lakeside_city");
  // After the copy, the store element still yields the same picture object that SectorPicture now
  // shows.
  EXPECT_EQ(screens.GetPicture(b4.picture), picture);  // the store keeps its own
}

}  // namespace
}  // namespace zerathon::testing
