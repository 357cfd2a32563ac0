// The ion storm mission played like a player: scan in C4, the dialogue, the five
// courses of action, the payments, the return home, the game over and the replays.
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "campaign/campaign_state.h"
#include "campaign/command_screen.h"
#include "campaign/picture_stores.h"
#include "campaign/sector_catalog.h"
#include "comms/mission_script.h"
#include "comms/mission_steps.h"
#include "tests/support/test_game.h"

namespace zerathon {
namespace {

using campaign::Credits;
using campaign::CurrentLocation;
using campaign::ResearchPoints;
using campaign::ShieldStrength;

constexpr ElementRef kScan = campaign::ScanSectorCommand;
constexpr ElementRef kQuitToMenu = campaign::QuitToMainMenuCommand;
constexpr ElementRef kConfirmQuitToMenu{Form29, "Picture1"};
constexpr ElementRef kGameOverConfirm{Form21, "Picture2"};

constexpr ElementRef kContinueScan{Form46, "Label3"};
constexpr ElementRef kScanTalon{Form46, "Label7"};
constexpr ElementRef kFireOnTalon{Form46, "Label4"};
constexpr ElementRef kFireOnLifeform{Form46, "Label5"};
constexpr ElementRef kRetreat{Form46, "Label6"};
constexpr ElementRef kEngageWarp{Form52, "Label3"};

constexpr ElementRef Confirm(ScreenId screen) { return {screen, "Picture2"}; }

// The screens from the first report to the decision, in the order they are read.
constexpr ScreenId kToDecision[] = {Form36, Form37, Form38, Form39, Form40,
                                    Form41, Form42, Form43, Form44, Form45};

constexpr ElementRef kTextFields[] = {
    campaign::PlayerName,       Credits,          campaign::StarshipClass,  campaign::BlasterStrength,
    campaign::TorpedoStrength,  ShieldStrength,   CurrentLocation,          ResearchPoints,
    campaign::CargoBayContents, campaign::SectorInfoText, campaign::ScienceReport, campaign::TacticalReport,
};

class IonStormMission : public testing::TestGame {
 protected:
  // A campaign with a Halcyon Class starship in the home sector.
  void StartCampaign(std::string_view research, std::string_view shields, std::string_view credits) {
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
    ASSERT_TRUE(Visible(dialogue));
    screens.Show(dialogue);
  }

  void ConfirmAll(std::initializer_list<ScreenId> screens_in_order) {
    for (ScreenId id : screens_in_order) Click(Confirm(id));
  }

  // Confirms Form36 to Form45, checking that one screen leads to the next.
  void PlayToDecision() {
    for (ScreenId id : kToDecision) {
      SCOPED_TRACE(ScreenName(id));
      ASSERT_EQ(VisibleMissionScreens(), std::vector<ScreenId>{id});
      Click(Confirm(id));
    }
    ASSERT_EQ(VisibleMissionScreens(), std::vector<ScreenId>{Form46});
  }

  std::vector<ScreenId> VisibleMissionScreens() const {
    std::vector<ScreenId> visible;
    for (const comms::MissionScreen& m : comms::MissionScreens()) {
      if (screens.IsVisible(m.dialogue.id)) visible.push_back(m.dialogue.id);
    }
    return visible;
  }

  double Number(ElementRef field) {
    const std::optional<double> value = campaign::ReadNumber(screens, field);
    EXPECT_TRUE(value.has_value()) << field.element << " holds \"" << screens.Caption(field) << '"';
    return value.value_or(std::numeric_limits<double>::quiet_NaN());
  }

  void ExpectAtHome() {
    const campaign::SectorEntry& home = campaign::HomeSector();
    EXPECT_EQ(screens.Caption(CurrentLocation), "A5");
    EXPECT_EQ(screens.Caption(campaign::SectorInfoText), home.info);
    EXPECT_EQ(screens.Caption(campaign::ScienceReport), home.science);
    EXPECT_EQ(screens.Caption(campaign::TacticalReport), home.tactical);
    EXPECT_EQ(screens.GetPicture(campaign::SectorPicture), screens.GetPicture(campaign::kSolStorePicture));
  }

  std::vector<std::string> TextFields() {
    std::vector<std::string> values;
    for (ElementRef field : kTextFields) values.push_back(screens.Caption(field));
    return values;
  }
};

TEST_F(IonStormMission, FirstPassCountsTheFirstScanOnceAndPaysTheCommendation) {
  StartCampaign("0", "65", "1000");
  MoveTo("C4");
  ASSERT_EQ(screens.Caption(ShieldStrength), "63");

  Click(kScan);
  EXPECT_TRUE(Visible(Form36));
  EXPECT_EQ(screens.Caption(ResearchPoints), "50");
  Click(kScan);  // already created: no more points, and no scan points in C4
  EXPECT_EQ(screens.Caption(ResearchPoints), "50");

  PlayToDecision();
  EXPECT_EQ(screens.Caption(ShieldStrength), "48");
  Click(kContinueScan);
  ConfirmAll({Form47, Form48, Form50, Form51});
  Click(kEngageWarp);
  Click(Confirm(Form55));

  EXPECT_EQ(screens.Caption(ResearchPoints), "200");
  EXPECT_EQ(screens.Caption(ShieldStrength), "48");
  EXPECT_EQ(screens.Caption(Credits), "1500");
  ExpectAtHome();
  EXPECT_TRUE(VisibleMissionScreens().empty());
  EXPECT_TRUE(Visible(Form5));

  // A later campaign of the same run gets no first scan points either.
  Click(kQuitToMenu);
  Click(kConfirmQuitToMenu);
  StartCampaign("0", "65", "1000");
  MoveTo("C4");
  Click(kScan);
  EXPECT_TRUE(Visible(Form36));
  EXPECT_EQ(screens.Caption(ResearchPoints), "0");
}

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
  const PathCase paths[] = {
      {"continue to scan the lifeform", kContinueScan,
       {Confirm(Form47), Confirm(Form48), Confirm(Form50), Confirm(Form51), kEngageWarp, Confirm(Form55)}, 150, 500,
       true},
      {"scan the Vorrak Talon", kScanTalon,
       {Confirm(Form57), Confirm(Form48), Confirm(Form50), Confirm(Form51), kEngageWarp, Confirm(Form55)}, 140, 500,
       true},
      {"fire on the Vorrak Talon", kFireOnTalon, {Confirm(Form53), kEngageWarp, Confirm(Form55)}, 120, 500, true},
      {"retreat", kRetreat, {Confirm(Form54)}, 0, 0, true},
      {"fire on the lifeform", kFireOnLifeform, {Confirm(Form56)}, 0, 0, false},
  };
  for (int pass = 1; pass <= 2; ++pass) {
    for (const PathCase& path : paths) {
      SCOPED_TRACE(std::string(path.name) + ", pass " + std::to_string(pass));
      StartCampaign("1000", "250", "7000");
      MoveTo("C4");
      Click(kScan);
      const double research = Number(ResearchPoints);
      const double shields = Number(ShieldStrength);
      const double credits = Number(Credits);

      PlayToDecision();
      Click(path.choice);
      for (ElementRef click : path.then) {
        EXPECT_EQ(VisibleMissionScreens(), std::vector<ScreenId>{click.screen});
        Click(click);
      }

      EXPECT_TRUE(VisibleMissionScreens().empty());
      EXPECT_EQ(Number(ResearchPoints), research + path.research_gain);
      EXPECT_EQ(Number(ShieldStrength), shields - 15);
      EXPECT_EQ(Number(Credits), credits + path.credit_gain);
      if (path.ends_at_home) {
        ExpectAtHome();
      } else {
        EXPECT_EQ(screens.Caption(CurrentLocation), "C4");
        EXPECT_TRUE(Visible(Form21));
        Click(kGameOverConfirm);
      }
      EXPECT_FALSE(screens.ProgramEnded());
    }
  }
}

TEST_F(IonStormMission, TheLifeformsAttackCostsFifteenShieldsEachTimeItIsConfirmed) {
  StartCampaign("0", "65", "1000");
  MoveTo("C4");
  Click(kScan);
  Click(Confirm(Form36));
  EXPECT_EQ(screens.Caption(ShieldStrength), "48");

  // Scanning again mid-dialogue brings Form36 back over Form37.
  Click(kScan);
  EXPECT_EQ(VisibleMissionScreens(), (std::vector<ScreenId>{Form36, Form37}));
  Click(Confirm(Form36));
  EXPECT_EQ(screens.Caption(ShieldStrength), "33");
  EXPECT_EQ(VisibleMissionScreens(), std::vector<ScreenId>{Form37});
  EXPECT_EQ(screens.Caption(ResearchPoints), "50");

  // Nothing keeps the shields from going below zero.
  screens.SetCaption(ShieldStrength, "3");
  Click(kScan);
  Click(Confirm(Form36));
  EXPECT_EQ(screens.Caption(ShieldStrength), "-12");
}

TEST_F(IonStormMission, RetreatTakesTheShipHomeFromWhereverItIsBeforeTheReprimand) {
  StartCampaign("300", "65", "1000");
  MoveTo("C4");
  Click(kScan);
  PlayToDecision();
  MoveTo("B5");  // the command screen stays usable beside the dialogue
  ASSERT_EQ(screens.Caption(CurrentLocation), "B5");
  BringBack(Form46);
  const std::string research = screens.Caption(ResearchPoints);
  const std::string shields = screens.Caption(ShieldStrength);
  const std::string credits = screens.Caption(Credits);

  Click(kRetreat);
  EXPECT_EQ(VisibleMissionScreens(), std::vector<ScreenId>{Form54});
  ExpectAtHome();
  EXPECT_EQ(screens.Caption(ResearchPoints), research);
  EXPECT_EQ(screens.Caption(ShieldStrength), shields);
  EXPECT_EQ(screens.Caption(Credits), credits);
  const std::vector<std::string> at_home = TextFields();

  Click(Confirm(Form54));  // the reprimand pays nothing
  EXPECT_EQ(TextFields(), at_home);
  EXPECT_TRUE(VisibleMissionScreens().empty());
}

TEST_F(IonStormMission, FiringOnTheLifeformEndsTheGameButOnlyTheGameOverButtonResets) {
  StartCampaign("300", "65", "1000");
  MoveTo("C4");
  Click(kScan);
  PlayToDecision();
  const std::vector<std::string> before = TextFields();

  Click(kFireOnLifeform);
  EXPECT_EQ(VisibleMissionScreens(), std::vector<ScreenId>{Form56});
  Click(Confirm(Form56));
  EXPECT_TRUE(VisibleMissionScreens().empty());
  EXPECT_TRUE(Visible(Form21));
  EXPECT_TRUE(Visible(Form5));
  EXPECT_EQ(TextFields(), before);  // the 15 shield points lost stay lost
  EXPECT_EQ(screens.Caption(ShieldStrength), "48");

  Click(kGameOverConfirm);
  EXPECT_FALSE(Visible(Form21));
  EXPECT_FALSE(Visible(Form5));
  EXPECT_TRUE(Visible(Form1));
  EXPECT_EQ(screens.Caption(Credits), "");
  EXPECT_FALSE(screens.ProgramEnded());
}

TEST_F(IonStormMission, StepsThatCannotComputeChangeNothingAndTheMissionGoesOn) {
  StartCampaign("300", "65", "1000");
  MoveTo("C4");
  Click(kScan);

  screens.SetCaption(ShieldStrength, campaign::kNotAvailable);  // as after a sale
  Click(Confirm(Form36));
  EXPECT_EQ(screens.Caption(ShieldStrength), campaign::kNotAvailable);
  EXPECT_EQ(VisibleMissionScreens(), std::vector<ScreenId>{Form37});

  ConfirmAll({Form37, Form38, Form39, Form40, Form41, Form42, Form43, Form44, Form45});
  Click(kFireOnTalon);
  Click(Confirm(Form53));
  Click(kEngageWarp);
  ASSERT_TRUE(Visible(Form55));

  // The campaign ends under the open commendation: credits are empty.
  Click(kQuitToMenu);
  Click(kConfirmQuitToMenu);
  ASSERT_EQ(screens.Caption(Credits), "");
  BringBack(Form55);
  const double research = Number(ResearchPoints);
  Click(Confirm(Form55));
  EXPECT_EQ(screens.Caption(Credits), "");
  EXPECT_EQ(Number(ResearchPoints), research + 120);  // the other steps still run
  EXPECT_TRUE(VisibleMissionScreens().empty());
  EXPECT_EQ(screens.Caption(comms::kTechnologySourceMarker), "0");
  EXPECT_FALSE(screens.ProgramEnded());
}

TEST_F(IonStormMission, BothMessagesFromArmadaLeaveTheMarkerOnTheHiddenScreen) {
  EXPECT_EQ(screens.Caption({Form59, "Label1"}), "Source of Vorrak Technology = ");
  EXPECT_EQ(screens.Caption(comms::kTechnologySourceMarker), "1");
  for (ElementRef choice : {kRetreat, kFireOnTalon}) {
    SCOPED_TRACE(std::string(choice.element));
    screens.SetCaption(comms::kTechnologySourceMarker, "1");
    StartCampaign("300", "65", "1000");
    MoveTo("C4");
    Click(kScan);
    PlayToDecision();
    Click(choice);
    if (choice.element == kFireOnTalon.element) {
      Click(Confirm(Form53));
      Click(kEngageWarp);
    }
    const ScreenId message = Visible(Form54) ? Form54 : Form55;
    EXPECT_EQ(screens.Caption(comms::kTechnologySourceMarker), "1");
    Click(Confirm(message));
    EXPECT_EQ(screens.Caption(comms::kTechnologySourceMarker), "0");
    EXPECT_FALSE(Visible(Form59));
  }
}

TEST_F(IonStormMission, DecisionScreensMoveOnOnlyThroughTheirChoices) {
  StartCampaign("300", "65", "1000");
  MoveTo("C4");
  Click(kScan);
  PlayToDecision();
  const std::vector<std::string> fields = TextFields();
  struct Plain {
    ScreenId screen;
    std::string_view portrait;
  };
  for (const Plain decision : {Plain{Form46, "Picture13"}, Plain{Form52, "Picture17"}}) {
    SCOPED_TRACE(ScreenName(decision.screen));
    for (std::string_view element : {std::string_view("Label1"), std::string_view("Label2"), decision.portrait}) {
      Click({decision.screen, element});
      EXPECT_EQ(VisibleMissionScreens(), std::vector<ScreenId>{decision.screen}) << element;
    }
    EXPECT_EQ(TextFields(), fields);
    if (decision.screen == Form46) {
      Click(kFireOnTalon);
      Click(Confirm(Form53));
    }
  }
}

}  // namespace
}  // namespace zerathon
