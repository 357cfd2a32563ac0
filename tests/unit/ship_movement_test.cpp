/*
 * Checks the move-ship command of a running campaign: the prompt that takes a sector code, the
 * notice shown when no ship is held, and what an arrival writes into the campaign fields. Each
 * test starts a campaign in SetUp, and most buy a ship before moving. A code that matches exactly
 * copies the sector's info, science and tactical texts and its picture from the sector catalogue.
 * The ion storm in C4 takes shield points on each arrival.
 */
#include <string>
#include <string_view>

#include "campaign/campaign_state.h"
#include "campaign/command_screen.h"
#include "campaign/sector_catalog.h"
#include "campaign/ship_movement.h"
#include "tests/unit/starship_test_support.h"

namespace zerathon::testing {
namespace {

class ShipMovement : public StarshipCampaign {
 protected:
  void SetUp() override { StartCampaign(); }

  // Checks every field an arrival writes against the catalogue entry for the code, so a test need
  // only name the code and the expected picture. FindSector's result is dereferenced unchecked, so
  // the code must be in the catalogue.
  void ExpectShipIn(std::string_view code, std::string_view picture) {
    const campaign::SectorEntry& entry = *campaign::FindSector(code);
    EXPECT_EQ(Field(campaign::CurrentLocation), code);
    EXPECT_EQ(Field(campaign::SectorInfoText), entry.info);
    EXPECT_EQ(Field(campaign::ScienceReport), entry.science);
    EXPECT_EQ(Field(campaign::TacticalReport), entry.tactical);
    EXPECT_EQ(PictureName(campaign::SectorPicture), picture);
  }
};

TEST_F(ShipMovement, WithoutAShipTheNoticeOpensInsteadOfThePrompt) {
  const auto before = CampaignFields();
  Click(campaign::MoveShipCommand);
  // Form15 opens in place of the prompt, and closing it must leave every campaign field as it was.
  EXPECT_TRUE(Visible(Form15));
  EXPECT_FALSE(Visible(Form14));
  Click(campaign::form15::Picture2);
  EXPECT_FALSE(Visible(Form15));
  EXPECT_EQ(CampaignFields(), before);
}

TEST_F(ShipMovement, TypedCodeMovesTheShipAndStaysInTheEntry) {
  Buy(economy::form7::Label1);
  Click(campaign::MoveShipCommand);
  ASSERT_TRUE(Visible(Form14));
  // No click is needed, because the destination entry holds the focus when the prompt first opens.
  screens.TypeText("B5");  // the entry has the focus when the prompt first opens
  Click(campaign::ConfirmMoveButton);
  EXPECT_FALSE(Visible(Form14));
  // The bought ship starts at 100 shield points, and B5 is no storm, so they stay at 100.
  ExpectShipIn("B5", "sector_station");
  EXPECT_EQ(Field(campaign::ShieldStrength), "100");

  Click(campaign::MoveShipCommand);
  EXPECT_TRUE(Visible(Form14));
  // The prompt reopens with the code last typed still in its entry.
  EXPECT_EQ(screens.Text(campaign::DestinationEntry), "B5");
}

TEST_F(ShipMovement, EveryCatalogueSectorCanBeReachedFromAnywhere) {
  Buy(economy::form7::Label1);
  struct Case {
    std::string_view code;
    std::string_view picture;
    std::string_view shields_after;
  };
  // From A5 straight to the far sectors: there is no adjacency rule.
  const Case cases[] = {
      {"E5", "sector_pale_city", "100"},     {"C4", "sector_ion_storm", "98"},
      {"A4", "sector_grey_planet", "98"},    {"D5", "sector_grey_planet", "98"},
      {"C5", "sector_asteroids", "98"},      {"B4", "sector_lakeside_city", "98"},
      {"B5", "sector_station", "98"},        {"A5", "sector_sol", "98"},
  };
  // The cases run in order on one ship from the start at A5, so shield values carry over. E5
  // leaves 100, the storm at C4 takes it to 98, and no later sector changes it.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code));
    MoveTo(c.code);
    ExpectShipIn(c.code, c.picture);
    EXPECT_EQ(Field(campaign::ShieldStrength), c.shields_after);
    EXPECT_FALSE(Visible(Form14));
  }
}

TEST_F(ShipMovement, AnythingButAnExactCodeIsIgnoredWithThePromptLeftOpen) {
  Buy(economy::form7::Label1);
  MoveTo("B4");
  const auto before = CampaignFields();
  // Codes must match exactly. Lower case, blanks before, after or inside, and codes outside the
  // catalogue such as A1 and E1 all leave the prompt open with its text and no field changed.
  for (std::string_view typed : {"a5", "c4", " A5", "A5 ", " C4 ", "A1", "E1", "", "B 4"}) {
    SCOPED_TRACE('"' + std::string(typed) + '"');
    MoveTo(typed);
    EXPECT_TRUE(Visible(Form14));
    EXPECT_EQ(screens.Text(campaign::DestinationEntry), typed);
    EXPECT_EQ(CampaignFields(), before);
  }
}

TEST_F(ShipMovement, TheIonStormCostsTwoShieldPointsOnEveryArrivalWithoutFloor) {
  Buy(economy::form7::Label1);
  MoveTo("C4");
  EXPECT_EQ(Field(campaign::ShieldStrength), "98");
  // Each arrival sets off the storm, not only a change of sector: moving to C4 from C4 takes 98 to
  // 96.
  MoveTo("C4");  // already there: the storm strikes again
  EXPECT_EQ(Field(campaign::ShieldStrength), "96");

  Set(campaign::ShieldStrength, "1");
  MoveTo("C4");
  // Nothing clamps the strength: 1 minus 2 gives -1, and the sector is still entered.
  EXPECT_EQ(Field(campaign::ShieldStrength), "-1");
  ExpectShipIn("C4", "sector_ion_storm");
}

TEST_F(ShipMovement, TheBackButtonKeepsTheTypedTextWithoutMoving) {
  Buy(economy::form7::Label1);
  const auto before = CampaignFields();
  Click(campaign::MoveShipCommand);
  screens.SetText(campaign::DestinationEntry, "C4");
  // Back closes the prompt without moving, but keeps the typed code for the next opening.
  Click(campaign::CancelMoveButton);
  EXPECT_FALSE(Visible(Form14));
  EXPECT_EQ(CampaignFields(), before);
  Click(campaign::MoveShipCommand);
  EXPECT_EQ(screens.Text(campaign::DestinationEntry), "C4");
}

TEST_F(ShipMovement, ThePromptKeepsItsTextIntoTheNextCampaign) {
  Buy(economy::form7::Label1);
  MoveTo("D5");
  Click(campaign::QuitToMainMenuCommand);  // Quit to Main Menu, confirmed
  Click(campaign::ConfirmReturnToMenuButton);
  // The destination text outlives Quit to Main Menu and a fresh campaign. A ship is bought again
  // because without one the command opens the notice instead of the prompt.
  StartCampaign();
  Buy(economy::form7::Label3);
  Click(campaign::MoveShipCommand);
  EXPECT_EQ(screens.Text(campaign::DestinationEntry), "D5");
}

// The prompt can stay open while the ship is sold: the move still goes through and
// leaves the strength that holds no number as it is.
TEST_F(ShipMovement, AMoveAfterTheSaleStillAppliesTheSectorAndLeavesShieldsAlone) {
  Buy(economy::form7::Label1);
  Click(campaign::MoveShipCommand);
  screens.SetText(campaign::DestinationEntry, "C4");
  Sell();
  // Show brings back the prompt opened before the sale. The move still changes the location and
  // texts, but leaves N/A in the shield field rather than subtracting the storm's 2.
  screens.Show(Form14);  // the prompt, still open, back in front
  Click(campaign::ConfirmMoveButton);
  EXPECT_EQ(Field(campaign::ShieldStrength), "N/A");
  ExpectShipIn("C4", "sector_ion_storm");
  EXPECT_EQ(Field(campaign::StarshipClass), "None");
}

}  // namespace
}  // namespace zerathon::testing
