/*
 * Exercises the title screen as a player clicks it: each banner opens its pop-up over Form1 and a
 * control on the pop-up closes it. Pop-ups stay open together in a stack whose last entry is the
 * front, and clicking a screen brings it forward. Entries with no action leave every screen as it
 * was, New Game replaces its pop-up with the setup screen, and the exit confirmation ends the
 * program with nothing left visible.
 */
#include "frontend/title_screens.h"
#include "tests/support/test_game.h"

namespace zerathon::testing {
namespace {

using TitleScreens = TestGame;

TEST_F(TitleScreens, BannersOpenTheirPopUpsAndButtonsCloseThem) {
  struct Case {
    ElementRef opener;
    ScreenId popup;
    ElementRef closer;
  };
  // Each case is a Form1 entry, the pop-up it opens and the control on that pop-up that closes it.
  const Case cases[] = {
      {frontend::form1::Picture1, Form58, frontend::form58::Picture7},
      {frontend::form1::Picture2, Form22, frontend::form22::Picture1},
      {frontend::form1::Picture3, Form2, frontend::form2::Picture1},
      {frontend::form1::Label5, Form28, frontend::form28::Picture1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ScreenName(c.popup));
    Click(c.opener);
    EXPECT_TRUE(Visible(c.popup));
    EXPECT_TRUE(Visible(Form1));
    Click(c.closer);
    EXPECT_FALSE(Visible(c.popup));
    // Closing must not end the program; for Form2 this tells its closing picture apart from
    // Picture2, which ends it.
    EXPECT_FALSE(screens.ProgramEnded());
  }
}

TEST_F(TitleScreens, PopUpsStayOpenTogetherAndTheTitleScreenCanCoverThem) {
  // VisibleScreens lists screens from back to front, so its last entry is the one on top.
  auto front = [&] { return screens.VisibleScreens().back()->id(); };
  Click(frontend::form1::Picture3);  // exit confirmation
  Click(frontend::form1::Label5);    // credits, over it
  EXPECT_TRUE(Visible(Form2));
  EXPECT_EQ(front(), Form28);
  screens.Click({100, 200});  // the title screen's background
  EXPECT_EQ(front(), Form1);
  EXPECT_TRUE(Visible(Form28) && Visible(Form2));
  // Clicking the banner of a pop-up that is already open brings that one forward instead of
  // opening another, which the count of three confirms.
  Click(frontend::form1::Picture3);  // the banner again: the same pop-up comes forward
  EXPECT_EQ(front(), Form2);
  EXPECT_EQ(screens.VisibleScreens().size(), 3u);
  Click(frontend::form2::Picture1);
  EXPECT_FALSE(Visible(Form2));
  EXPECT_TRUE(Visible(Form28));
}

TEST_F(TitleScreens, EntriesWithoutAnActionDoNothing) {
  Click(frontend::form1::Picture1);
  Click(frontend::form1::Picture2);
  const auto before = screens.VisibleScreens();
  const ElementRef inert[] = {frontend::form1::Label4,  frontend::form1::Picture4, frontend::form1::Label1,
                              frontend::form1::Label2,  frontend::form22::Label3,  frontend::form22::Label4,
                              frontend::form22::Label5, frontend::form22::Label6};
  for (const ElementRef& e : inert) Click(e);
  Click(frontend::form58::Label3);
  Click(frontend::form58::Label4);
  Click(frontend::form58::Label5);
  for (const Screen* s : before) EXPECT_TRUE(Visible(s->id())) << ScreenName(s->id());
  EXPECT_EQ(screens.VisibleScreens().size(), before.size());
  EXPECT_FALSE(screens.ProgramEnded());
}

TEST_F(TitleScreens, NewGameOpensTheSetupOverTheTitleScreen) {
  Click(frontend::form1::Picture1);
  Click(frontend::form58::Label2);
  EXPECT_FALSE(Visible(Form58));
  EXPECT_TRUE(Visible(Form3));
  EXPECT_TRUE(Visible(Form1));
  EXPECT_EQ(screens.VisibleScreens().back()->id(), Form3);
}

TEST_F(TitleScreens, ExitConfirmationEndsTheProgram) {
  Click(frontend::form1::Picture3);
  Click(frontend::form2::Picture2);
  EXPECT_TRUE(screens.ProgramEnded());
  EXPECT_TRUE(screens.VisibleScreens().empty());
}

}  // namespace
}  // namespace zerathon::testing
