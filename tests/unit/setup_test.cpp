/*
 * Drives the new-game setup through a TestGame as a player would, by clicking and typing into the
 * entries, then checks which screens are visible and what the entries and campaign captions hold.
 * Confirming on the setup screen Form3 tests its two entries. A failure raises the notice Form30,
 * and a pass shows Form4, whose Accord picture starts the campaign on Form5. The tests pin down
 * what the entries hold on each path: kept across Back and Cancel, taken unchecked at campaign
 * start, and blank again once a campaign has been quit to the main menu.
 */
#include "campaign/campaign_state.h"
#include "campaign/command_screen.h"
#include "frontend/setup_screens.h"
#include "frontend/title_screens.h"
#include "tests/support/test_game.h"

namespace zerathon::testing {
namespace {

using frontend::kCreditsEntry;
using frontend::kNameEntry;

class SetupTest : public TestGame {
 protected:
  // Two clicks from the main menu open the setup screen. Later tests call this again after Cancel
  // or after quitting a campaign, to see what the entries then hold.
  void OpenNewGame() {
    Click(frontend::form1::Picture1);
    Click(frontend::form58::Label2);
  }
  // Types into an entry as a player does: click it, then type at the caret.
  void Type(ElementRef entry, std::string_view text) {
    // The click moves the focus to this entry, so TypeText lands here and not in whichever entry
    // had the focus before.
    Click(entry);
    screens.TypeText(text);
  }
  void EnterCommander(std::string_view name, std::string_view credits) {
    OpenNewGame();
    Type(kNameEntry, name);
    Type(kCreditsEntry, credits);
  }
};

TEST_F(SetupTest, NameEntryHasTheFocusAndTabFollowsTheFocusOrder) {
  OpenNewGame();
  ASSERT_TRUE(Visible(Form3));
  ASSERT_TRUE(screens.FocusedTextEntry().has_value());
  EXPECT_EQ(*screens.FocusedTextEntry(), kNameEntry);
  screens.TypeText("Kay");
  EXPECT_EQ(screens.Text(kNameEntry), "Kay");
  // Tab moves from the name to the credits entry, the second place in the focus order checked
  // below.
  screens.MoveFocus(FocusKey::Tab);
  screens.TypeText("2000");
  EXPECT_EQ(screens.Text(kCreditsEntry), "2000");
  EXPECT_EQ(catalog.Find(Form3)->focus_order,
            (std::vector<ElementRef>{kNameEntry, kCreditsEntry, frontend::ConfirmSetupButton, frontend::CancelSetupButton}));
}

TEST_F(SetupTest, EmptyNameGetsTheDefaultThenEmptyCreditsShowTheNoticeAgain) {
  OpenNewGame();
  // Both entries are empty here. The empty name is replaced by the default and kept, while the
  // empty credits fail and raise the notice over a setup screen that stays open.
  Click(frontend::ConfirmSetupButton);
  EXPECT_EQ(screens.Text(kNameEntry), "Ravel D. Osk");
  EXPECT_TRUE(Visible(Form30));
  EXPECT_TRUE(Visible(Form3));
  EXPECT_FALSE(Visible(Form4));
  EXPECT_EQ(screens.FindScreen(Form30)->origin, kSystemDefaultPosition);

  Click(frontend::CloseInvalidEntryButton);
  EXPECT_FALSE(Visible(Form30));
  // Confirming again with the default name already in place still fails, on the credits alone, and
  // the name is not changed a second time.
  Click(frontend::ConfirmSetupButton);
  EXPECT_TRUE(Visible(Form30));
  EXPECT_FALSE(Visible(Form4));
  EXPECT_EQ(screens.Text(kNameEntry), "Ravel D. Osk");
}

TEST_F(SetupTest, CreditsMustReadAsANumberOfAtLeast1250) {
  struct Case {
    std::string_view credits;
    bool passes;
  };
  // Commas are dropped wherever they stand, so "1,2,5,0" and "12,50" both read as 1250, and
  // surrounding blanks are trimmed. An exponent is taken, as in 1e4, yet 1E400 fails while a
  // twenty-digit number passes. 1249.99 fails, so the bound is on the whole value, not its integer
  // part.
  const Case cases[] = {
      {"1249", false}, {"1249.99", false}, {"", false},    {"abc", false},      {"-5000", false},
      {"1250", true},  {"1250.5", true},   {"1,250", true}, {" 1250 ", true},   {"1e4", true},
      {"1,2,5,0", true}, {"12,50", true}, {"1E400", false}, {"99999999999999999999", true},
  };
  OpenNewGame();
  screens.SetText(kNameEntry, "Kay");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.credits);
    // Both results are hidden first, so each case's visibility comes from its own click and not
    // from the case before.
    screens.Hide(Form30);
    screens.Hide(Form4);
    screens.SetText(kCreditsEntry, c.credits);
    Click(frontend::ConfirmSetupButton);
    EXPECT_EQ(Visible(Form4), c.passes);
    EXPECT_EQ(Visible(Form30), !c.passes);
    EXPECT_EQ(screens.Text(kCreditsEntry), c.credits);  // kept for the player to correct
    EXPECT_TRUE(Visible(Form3));
  }
}

TEST_F(SetupTest, NameOfBlanksPassesUntouched) {
  // Only an empty name gets the default; three blanks are neither trimmed nor replaced.
  EnterCommander("   ", "1250");
  Click(frontend::ConfirmSetupButton);
  EXPECT_TRUE(Visible(Form4));
  EXPECT_EQ(screens.Text(kNameEntry), "   ");
}

TEST_F(SetupTest, NoticeIsNotModal) {
  EnterCommander("Kay", "12");
  Click(frontend::ConfirmSetupButton);
  ASSERT_TRUE(Visible(Form30));
  // The credits can be corrected and confirmed while the notice is still shown, and that confirm
  // does not close the notice.
  screens.SetText(kCreditsEntry, "5000");
  Click(frontend::ConfirmSetupButton);
  EXPECT_TRUE(Visible(Form4));
  EXPECT_TRUE(Visible(Form30));
}

TEST_F(SetupTest, AccordStartsTheCampaignWithTheEntriesAsTyped) {
  EnterCommander("Kay Ödegaard", "1,250");
  Click(frontend::ConfirmSetupButton);
  // Accord hides the main menu but leaves the setup screen and Form4 open under Form5. It copies
  // the entries' text as typed, comma included.
  Click(frontend::AccordPicture);
  EXPECT_FALSE(Visible(Form1));
  EXPECT_TRUE(Visible(Form5));
  EXPECT_TRUE(Visible(Form3));  // left open behind the command screen
  EXPECT_TRUE(Visible(Form4));
  EXPECT_EQ(screens.Caption(campaign::PlayerName), "Kay Ödegaard");
  EXPECT_EQ(screens.Caption(campaign::Credits), "1,250");
  // A first campaign starts with 50 research points; the second campaign below starts with 150.
  EXPECT_EQ(screens.Caption(campaign::ResearchPoints), "50");
}

TEST_F(SetupTest, CampaignStartTakesTextEditedAfterTheTestUntested) {
  EnterCommander("Kay", "5000");
  Click(frontend::ConfirmSetupButton);
  // The test runs only on confirm, so text changed after a pass reaches the campaign unchecked.
  // That includes an empty name, which a confirm would have replaced with the default.
  screens.SetText(kCreditsEntry, "lots");
  screens.SetText(kNameEntry, "");
  Click(frontend::AccordPicture);
  EXPECT_EQ(screens.Caption(campaign::PlayerName), "");
  EXPECT_EQ(screens.Caption(campaign::Credits), "lots");
}

TEST_F(SetupTest, RivalEmpiresAndNamesDoNothing) {
  EnterCommander("Kay", "5000");
  Click(frontend::ConfirmSetupButton);
  using namespace frontend::form4;
  // None of these pictures and labels on Form4 reacts to a click: both screens stay, and the
  // command screen is never created.
  for (ElementRef decoration : {Picture2, Picture3, Label1, Label2, Label3, Label4}) {
    SCOPED_TRACE(decoration.element);
    Click(decoration);
    EXPECT_TRUE(Visible(Form4));
    EXPECT_TRUE(Visible(Form1));
    EXPECT_FALSE(screens.IsCreated(Form5));
  }
}

TEST_F(SetupTest, BackReturnsToTheSetupWithItsEntries) {
  EnterCommander("Kay", "5000");
  Click(frontend::ConfirmSetupButton);
  Click(frontend::BackToSetupButton);
  EXPECT_FALSE(Visible(Form4));
  EXPECT_TRUE(Visible(Form3));
  // Back leaves the setup screen last in the visible list, in front, with both entries as they
  // were, and a second confirm passes again.
  EXPECT_EQ(screens.VisibleScreens().back()->id(), Form3);
  EXPECT_EQ(screens.Text(kNameEntry), "Kay");
  EXPECT_EQ(screens.Text(kCreditsEntry), "5000");
  Click(frontend::ConfirmSetupButton);
  EXPECT_TRUE(Visible(Form4));
}

TEST_F(SetupTest, CancelKeepsTheEntriesForTheNextNewGame) {
  EnterCommander("Kay", "5000");
  // Cancel closes the setup screen only; the entries keep their text for the next time it is
  // opened.
  Click(frontend::CancelSetupButton);
  EXPECT_FALSE(Visible(Form3));
  EXPECT_TRUE(Visible(Form1));
  OpenNewGame();
  EXPECT_EQ(screens.Text(kNameEntry), "Kay");
  EXPECT_EQ(screens.Text(kCreditsEntry), "5000");
}

TEST_F(SetupTest, SecondCampaignStartsBlankAndWithTheNewCommander) {
  EnterCommander("Kay", "5000");
  Click(frontend::ConfirmSetupButton);
  Click(frontend::AccordPicture);
  Click(campaign::QuitToMainMenuCommand);
  Click(campaign::ConfirmReturnToMenuButton);
  ASSERT_TRUE(Visible(Form1));

  OpenNewGame();
  // Unlike Cancel, quitting a campaign to the main menu leaves both entries empty for the next
  // setup.
  EXPECT_EQ(screens.Text(kNameEntry), "");
  EXPECT_EQ(screens.Text(kCreditsEntry), "");
  Type(kNameEntry, "Lee");
  Type(kCreditsEntry, "2500.5");
  Click(frontend::ConfirmSetupButton);
  Click(frontend::AccordPicture);
  EXPECT_TRUE(Visible(Form5));
  EXPECT_EQ(screens.Caption(campaign::PlayerName), "Lee");
  EXPECT_EQ(screens.Caption(campaign::Credits), "2500.5");
  // The second campaign starts with 150 research points, not the first campaign's 50.
  EXPECT_EQ(screens.Caption(campaign::ResearchPoints), "150");
}

}  // namespace
}  // namespace zerathon::testing
