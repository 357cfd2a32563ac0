// The ion storm mission played like a player: scan in C4, the dialogue, the five
// courses of action, the payments, the return home, the game over and the replays.
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "campaign/campaign_state.h"
#include "campaign/command_screen.h"
#include "campaign/picture_stores.h"
#include "campaign/sector_catalog.h"
#include "comms/ion_storm_mission.h"
#include "comms/mission_script.h"
#include "comms/mission_steps.h"
#include "tests/support/test_game.h"

namespace zerathon {
namespace {

using campaign::Credits;
using campaign::CurrentLocation;
using campaign::ResearchPoints;
using campaign::ShieldStrength;

// The confirm buttons from the first report to the decision, in the order they are read.
constexpr ElementRef kToDecision[] = {comms::form36::Picture2, comms::form37::Picture2, comms::form38::Picture2,
                                      comms::form39::Picture2, comms::form40::Picture2, comms::form41::Picture2,
                                      comms::form42::Picture2, comms::form43::Picture2, comms::form44::Picture2,
                                      comms::form45::Picture2};

// The fields a step could change, read together by TextFields so that two snapshots compare equal
// only if none of them changed.
constexpr ElementRef kTextFields[] = {
    campaign::PlayerName,       Credits,          campaign::StarshipClass,  campaign::BlasterStrength,
    campaign::TorpedoStrength,  ShieldStrength,   CurrentLocation,          ResearchPoints,
    campaign::CargoBayContents, campaign::SectorInfoText, campaign::ScienceReport, campaign::TacticalReport,
};

// Drives the mission through the shared TestGame screens with real clicks, then checks the command
// screen's captions. Text is used for numbers so that a test can also put an unreadable value in a
// field.
class IonStormMission : public testing::TestGame {
 protected:
  // A campaign with a Halcyon Class starship in the home sector.
  void StartCampaign(std::string_view research, std::string_view shields, std::string_view credits) {
    // Skips the setup screens: the command screen is shown and its fields are written directly.
    // Any campaign state outside these captions keeps whatever an earlier campaign of the same run
    // left behind.
    screens.Show(Form5);
    screens.SetCaption(campaign::StarshipClass, "Halcyon Class");
    screens.SetCaption(CurrentLocation, "A5");
    screens.SetCaption(ResearchPoints, research);
    screens.SetCaption(ShieldStrength, shields);
    screens.SetCaption(Credits, credits);
  }

  // Clicking the full-display command or title screen covers the open dialogue; the
  // player brings it back in front through the window system.
  void BringBack(ScreenId dialogue) {
    // A dialogue that was closed rather than covered fails here. Without this check, Show would
    // open it anew and hide the mistake.
    ASSERT_TRUE(Visible(dialogue));
    screens.Show(dialogue);
  }

  // Clicks the buttons one after another without checking which screen is shown between them,
  // unlike PlayToDecision.
  void ConfirmAll(std::initializer_list<ElementRef> buttons_in_order) {
    for (ElementRef button : buttons_in_order) Click(button);
  }

  // Confirms Form36 to Form45, checking that one screen leads to the next.
  void PlayToDecision() {
    // Before each click, the button's own screen must be the only mission screen shown. A failed
    // ASSERT ends only this helper, so the calling test goes on and its later checks fail too.
    for (ElementRef confirm : kToDecision) {
      SCOPED_TRACE(ScreenName(confirm.screen));
      ASSERT_EQ(VisibleMissionScreens(), std::vector<ScreenId>{confirm.screen});
      Click(confirm);
    }
    // Confirming Form45 must leave only the decision screen, Form46.
    ASSERT_EQ(VisibleMissionScreens(), std::vector<ScreenId>{Form46});
  }

  // Lists the screens in the order of comms::MissionScreens(), not in the order they were shown. A
  // check such as {Form36, Form37} therefore relies on that list's order.
  std::vector<ScreenId> VisibleMissionScreens() const {
    std::vector<ScreenId> visible;
    for (const comms::MissionScreen& m : comms::MissionScreens()) {
      if (screens.IsVisible(m.dialogue.id)) visible.push_back(m.dialogue.id);
    }
    return visible;
  }

  // If the field cannot be read as a number, this records a failure and returns NaN. NaN equals
  // nothing, so any EXPECT_EQ built on it fails as well.
  double Number(ElementRef field) {
    const std::optional<double> value = campaign::ReadNumber(screens, field);
    EXPECT_TRUE(value.has_value()) << field.element << " holds \"" << screens.Caption(field) << '"';
    return value.value_or(std::numeric_limits<double>::quiet_NaN());
  }

  // The home sector is A5. Its three texts and its picture must all be those the sector catalog
  // and the Sol store give.
  void ExpectAtHome() {
    const campaign::SectorEntry& home = campaign::HomeSector();
    EXPECT_EQ(screens.Caption(CurrentLocation), "A5");
    EXPECT_EQ(screens.Caption(campaign::SectorInfoText), home.info);
    EXPECT_EQ(screens.Caption(campaign::ScienceReport), home.science);
    EXPECT_EQ(screens.Caption(campaign::TacticalReport), home.tactical);
    EXPECT_EQ(screens.GetPicture(campaign::SectorPicture), screens.GetPicture(campaign::kSolStorePicture));
  }

  // Captions are taken in kTextFields order, so two snapshots line up field by field.
  std::vector<std::string> TextFields() {
    std::vector<std::string> values;
    for (ElementRef field : kTextFields) values.push_back(screens.Caption(field));
    return values;
  }
};

// Worked numbers: shields go from 65 to 63 after the move to C4, then to 48 once Form36 is
// confirmed (63 − 15). Research starts at 0.
TEST_F(IonStormMission, FirstPassCountsTheFirstScanOnceAndPaysTheCommendation) {
  StartCampaign("0", "65", "1000");
  MoveTo("C4");
  ASSERT_EQ(screens.Caption(ShieldStrength), "63");

  Click(campaign::ScanSectorCommand);
  EXPECT_TRUE(Visible(Form36));
  EXPECT_EQ(screens.Caption(ResearchPoints), "50");
  Click(campaign::ScanSectorCommand);  // already created: no more points, and no scan points in C4
  EXPECT_EQ(screens.Caption(ResearchPoints), "50");

  PlayToDecision();
  EXPECT_EQ(screens.Caption(ShieldStrength), "48");
  Click(comms::ContinueScanChoice);
  ConfirmAll({comms::form47::Picture2, comms::form48::Picture2, comms::form50::Picture2, comms::form51::Picture2});
  Click(comms::EngageWarpChoice);
  Click(comms::form55::Picture2);

  // Research is 200 (50 from the first scan plus 150 from scanning the lifeform), and credits are
  // 1500 (1000 + 500).
  EXPECT_EQ(screens.Caption(ResearchPoints), "200");
  EXPECT_EQ(screens.Caption(ShieldStrength), "48");
  EXPECT_EQ(screens.Caption(Credits), "1500");
  ExpectAtHome();
  EXPECT_TRUE(VisibleMissionScreens().empty());
  EXPECT_TRUE(Visible(Form5));

  // A later campaign of the same run gets no first scan points either.
  Click(campaign::QuitToMainMenuCommand);
  Click(campaign::ConfirmReturnToMenuButton);
  // This is the same ScreenManager and run, so the first scan points already counted are not given
  // again, and research stays 0.
  StartCampaign("0", "65", "1000");
  MoveTo("C4");
  Click(campaign::ScanSectorCommand);
  EXPECT_TRUE(Visible(Form36));
  EXPECT_EQ(screens.Caption(ResearchPoints), "0");
}

// The gains are added to the values read just after the scan, so the first scan points are never
// part of them.
struct PathCase {
  std::string_view name;
  ElementRef choice;
  std::vector<ElementRef> then;  // the clicks after the choice
  double research_gain;
  double credit_gain;
  bool ends_at_home;  // else the game over screen, the ship where it was
};

// Every path, twice over, from whatever the fields hold when Form36 is confirmed:
// replays repeat every effect, the first scan points apart.
TEST_F(IonStormMission, EveryPathEndsWithItsTotalsOnEveryPass) {
  // Retreat and firing on the lifeform pay nothing. Only the three paths that end with the warp
  // and the commendation pay 500 credits.
  const PathCase paths[] = {
      {"continue to scan the lifeform", comms::ContinueScanChoice,
       {comms::form47::Picture2, comms::form48::Picture2, comms::form50::Picture2, comms::form51::Picture2, comms::EngageWarpChoice, comms::form55::Picture2}, 150, 500,
       true},
      {"scan the Vorrak Talon", comms::ScanTalonChoice,
       {comms::form57::Picture2, comms::form48::Picture2, comms::form50::Picture2, comms::form51::Picture2, comms::EngageWarpChoice, comms::form55::Picture2}, 140, 500,
       true},
      {"fire on the Vorrak Talon", comms::FireOnTalonChoice, {comms::form53::Picture2, comms::EngageWarpChoice, comms::form55::Picture2}, 120, 500, true},
      {"retreat", comms::RetreatChoice, {comms::form54::Picture2}, 0, 0, true},
      {"fire on the lifeform", comms::FireOnLifeformChoice, {comms::form56::Picture2}, 0, 0, false},
  };
  // The second pass replays every path after the first, so any effect counted only once per run
  // would show here as a missing gain.
  for (int pass = 1; pass <= 2; ++pass) {
    for (const PathCase& path : paths) {
      SCOPED_TRACE(std::string(path.name) + ", pass " + std::to_string(pass));
      StartCampaign("1000", "250", "7000");
      MoveTo("C4");
      Click(campaign::ScanSectorCommand);
      // Values are read after the scan click, so the 50 points of the run's first scan fall inside
      // the baseline and not inside the gain.
      const double research = Number(ResearchPoints);
      const double shields = Number(ShieldStrength);
      const double credits = Number(Credits);

      PlayToDecision();
      Click(path.choice);
      for (ElementRef click : path.then) {
        // Each click's screen must be the only mission screen shown before that click.
        EXPECT_EQ(VisibleMissionScreens(), std::vector<ScreenId>{click.screen});
        Click(click);
      }

      EXPECT_TRUE(VisibleMissionScreens().empty());
      EXPECT_EQ(Number(ResearchPoints), research + path.research_gain);
      // Every path loses exactly the 15 shields of Form36's confirmation. The move's cost was
      // already paid before this baseline was read.
      EXPECT_EQ(Number(ShieldStrength), shields - 15);
      EXPECT_EQ(Number(Credits), credits + path.credit_gain);
      if (path.ends_at_home) {
        ExpectAtHome();
      } else {
        EXPECT_EQ(screens.Caption(CurrentLocation), "C4");
        // The game over screen is left by its own button. That resets the game before the next
        // case starts a new campaign.
        EXPECT_TRUE(Visible(Form21));
        Click(campaign::GameOverButton);
      }
      EXPECT_FALSE(screens.ProgramEnded());
    }
  }
}

// Confirming Form36 costs 15 shields each time: from 63 to 48 on the first confirmation.
TEST_F(IonStormMission, TheLifeformsAttackCostsFifteenShieldsEachTimeItIsConfirmed) {
  StartCampaign("0", "65", "1000");
  MoveTo("C4");
  Click(campaign::ScanSectorCommand);
  Click(comms::form36::Picture2);
  EXPECT_EQ(screens.Caption(ShieldStrength), "48");

  // Scanning again mid-dialogue brings Form36 back over Form37.
  Click(campaign::ScanSectorCommand);
  // The list comes in mission order, so Form36 appears first even though it was shown last.
  EXPECT_EQ(VisibleMissionScreens(), (std::vector<ScreenId>{Form36, Form37}));
  Click(comms::form36::Picture2);
  // The second confirmation takes 48 − 15 = 33. The second scan adds no research, so research
  // stays at 50.
  EXPECT_EQ(screens.Caption(ShieldStrength), "33");
  EXPECT_EQ(VisibleMissionScreens(), std::vector<ScreenId>{Form37});
  EXPECT_EQ(screens.Caption(ResearchPoints), "50");

  // Nothing keeps the shields from going below zero.
  screens.SetCaption(ShieldStrength, "3");
  // 3 − 15 = −12: the subtraction is not clamped.
  Click(campaign::ScanSectorCommand);
  Click(comms::form36::Picture2);
  EXPECT_EQ(screens.Caption(ShieldStrength), "-12");
}

TEST_F(IonStormMission, RetreatTakesTheShipHomeFromWhereverItIsBeforeTheReprimand) {
  StartCampaign("300", "65", "1000");
  MoveTo("C4");
  Click(campaign::ScanSectorCommand);
  PlayToDecision();
  // The move happens while Form46 is still open. The retreat must then go home from B5, not from
  // C4.
  MoveTo("B5");  // the command screen stays usable beside the dialogue
  ASSERT_EQ(screens.Caption(CurrentLocation), "B5");
  BringBack(Form46);
  const std::string research = screens.Caption(ResearchPoints);
  const std::string shields = screens.Caption(ShieldStrength);
  const std::string credits = screens.Caption(Credits);

  // Choosing Retreat moves the ship home at once, before the reprimand is confirmed, and leaves
  // research, shields and credits unchanged.
  Click(comms::RetreatChoice);
  EXPECT_EQ(VisibleMissionScreens(), std::vector<ScreenId>{Form54});
  ExpectAtHome();
  EXPECT_EQ(screens.Caption(ResearchPoints), research);
  EXPECT_EQ(screens.Caption(ShieldStrength), shields);
  EXPECT_EQ(screens.Caption(Credits), credits);
  const std::vector<std::string> at_home = TextFields();

  Click(comms::form54::Picture2);  // the reprimand pays nothing
  EXPECT_EQ(TextFields(), at_home);
  EXPECT_TRUE(VisibleMissionScreens().empty());
}

TEST_F(IonStormMission, FiringOnTheLifeformEndsTheGameButOnlyTheGameOverButtonResets) {
  StartCampaign("300", "65", "1000");
  MoveTo("C4");
  Click(campaign::ScanSectorCommand);
  PlayToDecision();
  const std::vector<std::string> before = TextFields();

  // Firing on the lifeform keeps the campaign's fields as they were. Both the game over screen and
  // the command screen stay shown.
  Click(comms::FireOnLifeformChoice);
  EXPECT_EQ(VisibleMissionScreens(), std::vector<ScreenId>{Form56});
  Click(comms::form56::Picture2);
  EXPECT_TRUE(VisibleMissionScreens().empty());
  EXPECT_TRUE(Visible(Form21));
  EXPECT_TRUE(Visible(Form5));
  EXPECT_EQ(TextFields(), before);  // the 15 shield points lost stay lost
  EXPECT_EQ(screens.Caption(ShieldStrength), "48");

  // Only this button leaves the game over: back to the title screen with the campaign's credits
  // blank, and the program still running.
  Click(campaign::GameOverButton);
  EXPECT_FALSE(Visible(Form21));
  EXPECT_FALSE(Visible(Form5));
  EXPECT_TRUE(Visible(Form1));
  EXPECT_EQ(screens.Caption(Credits), "");
  EXPECT_FALSE(screens.ProgramEnded());
}

TEST_F(IonStormMission, StepsThatCannotComputeChangeNothingAndTheMissionGoesOn) {
  StartCampaign("300", "65", "1000");
  MoveTo("C4");
  Click(campaign::ScanSectorCommand);

  screens.SetCaption(ShieldStrength, campaign::kNotAvailable);  // as after a sale
  // The confirmation cannot subtract from the unavailable value, so it leaves the field as it is
  // and still moves on to Form37.
  Click(comms::form36::Picture2);
  EXPECT_EQ(screens.Caption(ShieldStrength), campaign::kNotAvailable);
  EXPECT_EQ(VisibleMissionScreens(), std::vector<ScreenId>{Form37});

  // Form36 was already confirmed above, so the walk starts from Form37.
  for (ElementRef confirm : std::span(kToDecision).subspan(1)) Click(confirm);
  Click(comms::FireOnTalonChoice);
  Click(comms::form53::Picture2);
  Click(comms::EngageWarpChoice);
  ASSERT_TRUE(Visible(Form55));

  // The campaign ends under the open commendation: credits are empty.
  Click(campaign::QuitToMainMenuCommand);
  // Returning to the menu empties credits while Form55 stays open behind it.
  Click(campaign::ConfirmReturnToMenuButton);
  ASSERT_EQ(screens.Caption(Credits), "");
  BringBack(Form55);
  const double research = Number(ResearchPoints);
  // The 500 credits cannot be added to empty credits, so that step changes nothing. The research
  // step still adds 120, and the marker still clears.
  Click(comms::form55::Picture2);
  EXPECT_EQ(screens.Caption(Credits), "");
  EXPECT_EQ(Number(ResearchPoints), research + 120);  // the other steps still run
  EXPECT_TRUE(VisibleMissionScreens().empty());
  EXPECT_EQ(screens.Caption(comms::kTechnologySourceMarker), "0");
  EXPECT_FALSE(screens.ProgramEnded());
}

TEST_F(IonStormMission, BothMessagesFromArmadaLeaveTheMarkerOnTheHiddenScreen) {
  // A fresh game shows the marker screen's caption and a marker of "1".
  EXPECT_EQ(screens.Caption(comms::form59::Label1), "Source of Vorrak Technology = ");
  EXPECT_EQ(screens.Caption(comms::kTechnologySourceMarker), "1");
  for (ElementRef choice : {comms::RetreatChoice, comms::FireOnTalonChoice}) {
    SCOPED_TRACE(std::string(choice.element));
    // The first round clears the marker, so each round sets it back to "1" first.
    screens.SetCaption(comms::kTechnologySourceMarker, "1");
    StartCampaign("300", "65", "1000");
    MoveTo("C4");
    Click(campaign::ScanSectorCommand);
    PlayToDecision();
    Click(choice);
    if (choice.element == comms::FireOnTalonChoice.element) {
      Click(comms::form53::Picture2);
      Click(comms::EngageWarpChoice);
    }
    // Retreat ends on Form54. Firing on the Talon ends, after the warp, on Form55.
    const ElementRef message = Visible(Form54) ? comms::form54::Picture2 : comms::form55::Picture2;
    EXPECT_EQ(screens.Caption(comms::kTechnologySourceMarker), "1");
    Click(message);
    // Confirming either message sets the marker to "0". Its screen, Form59, is never shown.
    EXPECT_EQ(screens.Caption(comms::kTechnologySourceMarker), "0");
    EXPECT_FALSE(Visible(Form59));
  }
}

// On a decision screen, clicking the speaker, the text or the portrait leaves that screen as the
// only mission screen and changes no field.
TEST_F(IonStormMission, DecisionScreensMoveOnOnlyThroughTheirChoices) {
  StartCampaign("300", "65", "1000");
  MoveTo("C4");
  Click(campaign::ScanSectorCommand);
  PlayToDecision();
  const std::vector<std::string> fields = TextFields();
  struct Plain {
    ScreenId screen;
    ElementRef speaker, text, portrait;
  };
  const Plain decisions[] = {
      {Form46, comms::form46::Label1, comms::form46::Label2, comms::form46::Picture13},
      {Form52, comms::form52::Label1, comms::form52::Label2, comms::form52::Picture17},
  };
  for (const Plain& decision : decisions) {
    SCOPED_TRACE(ScreenName(decision.screen));
    for (ElementRef element : {decision.speaker, decision.text, decision.portrait}) {
      Click(element);
      EXPECT_EQ(VisibleMissionScreens(), std::vector<ScreenId>{decision.screen}) << element.element;
    }
    EXPECT_EQ(TextFields(), fields);
    // Form52 is reached from Form46 along the fire-on-the-Talon path, through Form53, for the next
    // round of the loop.
    if (decision.screen == Form46) {
      Click(comms::FireOnTalonChoice);
      Click(comms::form53::Picture2);
    }
  }
}

}  // namespace
}  // namespace zerathon
