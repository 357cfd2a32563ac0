/*
 * Drives the campaign command screen through a headless TestGame. It checks the sector map's
 * starting owners, the fields a new campaign fills in, the quit confirmations, clicks that should
 * change nothing, and the reset when a campaign ends. CommandScreenTest starts campaigns as a
 * player does, and its Snapshot records every caption, colour, picture and visible screen, so a
 * test can compare state before and after clicks. SpecOf reads an element's layout from the
 * catalogue so positions can be checked.
 */
#include "campaign/command_screen.h"

#include <map>

#include "campaign/campaign_state.h"
#include "campaign/picture_stores.h"
#include "campaign/sector_actions.h"
#include "campaign/sector_catalog.h"
#include "campaign/sector_map.h"
#include "campaign/ship_movement.h"
#include "frontend/setup_screens.h"
#include "frontend/title_screens.h"
#include "tests/support/test_game.h"

namespace zerathon::testing {
namespace {

using namespace campaign;

// Scans the element list of the screen the reference names. It throws logic_error when no element
// has that name, so a misspelt reference fails the test.
const ElementDef& SpecOf(const ScreenCatalog& catalog, ElementRef ref) {
  for (const ElementDef& e : catalog.Find(ref.screen)->elements) {
    if (e.name == ref.element) return e;
  }
  throw std::logic_error("no element " + std::string(ref.element));
}

class CommandScreenTest : public TestGame {
 protected:
  // A campaign started the way a player starts one.
  void StartCampaign(std::string_view name = "Kay", std::string_view credits = "5000") {
    StartNewCampaign(name, credits);
  }

  // Everything a click could change: every caption and picture of the command
  // screen, the map colours and which screens are visible.
  std::vector<std::string> Snapshot() {
    // Labels give caption and back colour, picture boxes the picture name or "-", and shapes their
    // fill colour; other kinds add nothing. The visible screens are appended in the order
    // VisibleScreens gives, so a change in stacking also shows as a difference.
    std::vector<std::string> state;
    for (const ElementDef& e : catalog.Find(Form5)->elements) {
      const ElementRef ref{Form5, e.name};
      if (e.kind == ElementKind::Label) {
        state.push_back(screens.Caption(ref) + "/" + std::to_string(screens.BackColor(ref)));
      } else if (e.kind == ElementKind::PictureBox) {
        const Picture* p = screens.GetPicture(ref);
        state.push_back(p ? std::string(p->name) : "-");
      } else if (e.kind == ElementKind::Shape) {
        state.push_back(std::to_string(screens.FillColor(ref)));
      }
    }
    for (const Screen* s : screens.VisibleScreens()) state.push_back(ScreenName(s->id()));
    return state;
  }
};

// The owners at the start, row by row: R Vorrak, G Selvani, B Accord, K none.
constexpr std::string_view kStartingOwners[] = {"RRRRR", "RRRRG", "KRRGG", "KKKGG", "BKKKG"};
// Any letter other than R, G or B, including K, maps to black.
Color OwnerColour(char owner) {
  switch (owner) {
    case 'R': return colors::kRed;
    case 'G': return colors::kGreen;
    case 'B': return colors::kBlue;
    default: return colors::kBlack;
  }
}

// Each sector code finds the square and code label that show it: the label names the
// sector and lies on its square, and both show the starting owner.
TEST_F(CommandScreenTest, MapShowsTheStartingOwners) {
  // Codes run A to E across columns and 1 to 5 down rows. For example, row index 1 and column
  // index 4 give "E2", owned by 'G', so both its square and its label are green.
  StartCampaign();
  std::map<Color, int> squares_by_colour;
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      const std::string code{static_cast<char>('A' + column), static_cast<char>('1' + row)};
      SCOPED_TRACE(code);
      const MapSector* sector = FindMapSector(code);
      ASSERT_NE(sector, nullptr);
      const Color owner = OwnerColour(kStartingOwners[row][column]);
      EXPECT_EQ(screens.FillColor(sector->square), owner);
      EXPECT_EQ(screens.BackColor(sector->code_label), owner);
      EXPECT_EQ(screens.Caption(sector->code_label), code);
      ++squares_by_colour[screens.FillColor(sector->square)];

      // The label's box must lie wholly inside its square's box.
      const Rect square = SpecOf(catalog, sector->square).box;
      const Rect label = SpecOf(catalog, sector->code_label).box;
      EXPECT_TRUE(square.left <= label.left && label.Right() <= square.Right() && square.top <= label.top &&
                  label.Bottom() <= square.Bottom());
    }
  }
  // The totals follow from kStartingOwners: 11 R, 6 G, 1 B and 7 K, 25 in all.
  EXPECT_EQ(squares_by_colour[colors::kRed], 11);
  EXPECT_EQ(squares_by_colour[colors::kGreen], 6);
  EXPECT_EQ(squares_by_colour[colors::kBlue], 1);
  EXPECT_EQ(squares_by_colour[colors::kBlack], 7);
  // A lower-case code finds no sector.
  EXPECT_EQ(FindMapSector("a5"), nullptr);
}

// Credits keep the text exactly as typed, comma included; ResearchPoints start at 50.
TEST_F(CommandScreenTest, FieldsHoldTheirCreationValues) {
  StartCampaign("Kay", "1,500");
  const SectorEntry& home = HomeSector();
  struct Case {
    ElementRef field;
    std::string_view text;
  };
  const Case cases[] = {
      {PlayerName, "Kay"},          {Credits, "1,500"},           {StarshipClass, "None"},
      {BlasterStrength, "N/A"},     {TorpedoStrength, "N/A"},     {ShieldStrength, "N/A"},
      {CurrentLocation, "N/A"},     {ResearchPoints, "50"},       {CargoBayContents, "Nothing"},
      {SectorInfoText, home.info},  {ScienceReport, home.science},
      {TacticalReport, "   No hostile vessels within range, sir."},
  };
  for (const Case& c : cases) EXPECT_EQ(screens.Caption(c.field), c.text) << c.field.element;
  EXPECT_FALSE(home.info.empty());
  const auto picture_name = [&](ElementRef ref) {
    const Picture* p = screens.GetPicture(ref);
    return p ? std::string(p->name) : std::string();
  };
  EXPECT_EQ(picture_name(StarshipPicture), "");
  EXPECT_EQ(picture_name(SectorPicture), "sector_sol");
  EXPECT_EQ(picture_name(CargoPicture), "cargo_empty");
  EXPECT_EQ(picture_name(campaign::form5::Picture5), "player_emblem");
  EXPECT_EQ(picture_name(StarshipButton), "starship_button");
  EXPECT_EQ(screens.FindScreen(Form5)->origin, (Point{0, 0}));  // centred on 1024x768
}

// Quit Game opens its confirmation above the command screen, which stays visible, and the form2
// Picture1 click leaves the program running.
TEST_F(CommandScreenTest, QuitCommandsOpenTheirConfirmations) {
  StartCampaign();
  Click(campaign::QuitToMainMenuCommand);
  EXPECT_TRUE(Visible(Form29));
  Click(campaign::QuitGameCommand);
  EXPECT_TRUE(Visible(Form2));
  EXPECT_TRUE(Visible(Form5));
  Click(frontend::form2::Picture1);
  EXPECT_FALSE(screens.ProgramEnded());
}

// Each element with no click handler, except lines, is clicked in turn, and the snapshot must stay
// the same after each click.
TEST_F(CommandScreenTest, ElementsWithoutActionChangeNothing) {
  StartCampaign();
  for (const ElementDef& e : catalog.Find(Form5)->elements) {
    if (e.on_click != nullptr || e.kind == ElementKind::Line) continue;
    SCOPED_TRACE(e.name);
    const std::vector<std::string> before = Snapshot();
    Click({Form5, e.name});
    EXPECT_EQ(Snapshot(), before);
  }
}

// The first round opens Form29 and hides it, so opening it once is already part of the snapshot.
// The second round, closed with StayInGameButton, must then change nothing.
TEST_F(CommandScreenTest, CancellingTheReturnToMenuChangesNothing) {
  StartCampaign();
  Click(campaign::QuitToMainMenuCommand);
  screens.Hide(Form29);
  const std::vector<std::string> before = Snapshot();
  Click(campaign::QuitToMainMenuCommand);
  Click(campaign::StayInGameButton);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(Visible(Form5));
}

// Both confirm buttons end the campaign the same way.
TEST_F(CommandScreenTest, ConfirmedEndsResetTheCampaignAndReturnToTheTitle) {
  struct Case {
    ScreenId screen;
    ElementRef confirm;
  };
  // Both cases run on the same fixture. The second case starts its campaign from the title screen
  // the first case left visible, so the reset must leave the title usable.
  const Case cases[] = {{Form29, campaign::ConfirmReturnToMenuButton}, {Form21, campaign::GameOverButton}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ScreenName(c.screen));
    StartCampaign("Kay", "5000");
    // A campaign in full swing: a ship, cargo, another sector, a cession and an
    // open notice left over from the setup.
    screens.SetCaption(StarshipClass, "Halcyon Class");
    for (ElementRef f : {BlasterStrength, TorpedoStrength, ShieldStrength}) screens.SetCaption(f, "40");
    screens.SetCaption(CurrentLocation, "C4");
    screens.SetCaption(CargoBayContents, "Shuttlepod");
    screens.SetCaption(ResearchPoints, "999");
    for (ElementRef f : {SectorInfoText, ScienceReport, TacticalReport}) screens.SetCaption(f, "elsewhere");
    CopyPicture(screens, campaign::form18::Picture1, StarshipPicture);
    CopyPicture(screens, campaign::form18::Picture1, CargoPicture);
    CopyPicture(screens, campaign::form18::Picture6, SectorPicture);
    // A5 is painted as unowned so the checks below can show that the reset leaves the map alone.
    PaintSector(screens, *FindMapSector("A5"), kNoOwnerColour);
    // Form30 stands for a pop-up left open when the campaign ends.
    screens.Show(Form30);
    screens.Show(c.screen);

    Click(c.confirm);
    const SectorEntry& home = HomeSector();
    EXPECT_EQ(screens.Text(kNameEntry), "");
    EXPECT_EQ(screens.Text(kCreditsEntry), "");
    EXPECT_EQ(screens.Caption(PlayerName), "");
    EXPECT_EQ(screens.Caption(Credits), "");
    EXPECT_EQ(screens.Caption(StarshipClass), "None");
    for (ElementRef f : {BlasterStrength, TorpedoStrength, ShieldStrength, CurrentLocation}) {
      EXPECT_EQ(screens.Caption(f), "N/A") << f.element;
    }
    EXPECT_EQ(screens.Caption(SectorInfoText), home.info);
    EXPECT_EQ(screens.Caption(ScienceReport), home.science);
    EXPECT_EQ(screens.Caption(TacticalReport), home.tactical);
    EXPECT_EQ(screens.Caption(CargoBayContents), "Nothing");
    // Research points come back as 150, not the 50 a campaign shows right after setup.
    EXPECT_EQ(screens.Caption(ResearchPoints), "150");
    EXPECT_EQ(screens.GetPicture(CargoPicture), nullptr);
    EXPECT_EQ(screens.GetPicture(StarshipPicture), nullptr);
    ASSERT_NE(screens.GetPicture(SectorPicture), nullptr);
    EXPECT_EQ(screens.GetPicture(SectorPicture)->name, "sector_sol");
    // The map is not part of the campaign's reset.
    EXPECT_EQ(screens.FillColor(FindMapSector("A5")->square), kNoOwnerColour);
    EXPECT_EQ(screens.BackColor(FindMapSector("A5")->code_label), kNoOwnerColour);

    EXPECT_FALSE(Visible(c.screen));
    EXPECT_FALSE(Visible(Form5));
    EXPECT_TRUE(Visible(Form1));
    EXPECT_TRUE(Visible(Form30));  // pop-ups of the ended campaign stay open
    screens.Hide(Form30);
    // Once Form30 is hidden, the title is the topmost visible screen.
    EXPECT_EQ(screens.VisibleScreens().back()->id(), Form1);
  }
}

}  // namespace
}  // namespace zerathon::testing
