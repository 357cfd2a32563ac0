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
  const Case cases[] = {
      {{Form1, "Picture1"}, Form58, {Form58, "Picture7"}},
      {{Form1, "Picture2"}, Form22, {Form22, "Picture1"}},
      {{Form1, "Picture3"}, Form2, {Form2, "Picture1"}},
      {{Form1, "Label5"}, Form28, {Form28, "Picture1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ScreenName(c.popup));
    Click(c.opener);
    EXPECT_TRUE(Visible(c.popup));
    EXPECT_TRUE(Visible(Form1));
    Click(c.closer);
    EXPECT_FALSE(Visible(c.popup));
    EXPECT_FALSE(screens.ProgramEnded());
  }
}

TEST_F(TitleScreens, PopUpsStayOpenTogetherAndTheTitleScreenCanCoverThem) {
  auto front = [&] { return screens.VisibleScreens().back()->id(); };
  Click({Form1, "Picture3"});  // exit confirmation
  Click({Form1, "Label5"});    // credits, over it
  EXPECT_TRUE(Visible(Form2));
  EXPECT_EQ(front(), Form28);
  screens.Click({100, 200});  // the title screen's background
  EXPECT_EQ(front(), Form1);
  EXPECT_TRUE(Visible(Form28) && Visible(Form2));
  Click({Form1, "Picture3"});  // the banner again: the same pop-up comes forward
  EXPECT_EQ(front(), Form2);
  EXPECT_EQ(screens.VisibleScreens().size(), 3u);
  Click({Form2, "Picture1"});
  EXPECT_FALSE(Visible(Form2));
  EXPECT_TRUE(Visible(Form28));
}

TEST_F(TitleScreens, EntriesWithoutAnActionDoNothing) {
  Click({Form1, "Picture1"});
  Click({Form1, "Picture2"});
  const auto before = screens.VisibleScreens();
  const ElementRef inert[] = {{Form1, "Label4"}, {Form1, "Picture4"}, {Form1, "Label1"}, {Form1, "Label2"},
                              {Form22, "Label3"}, {Form22, "Label4"}, {Form22, "Label5"}, {Form22, "Label6"}};
  for (const ElementRef& e : inert) Click(e);
  Click({Form58, "Label3"});
  Click({Form58, "Label4"});
  Click({Form58, "Label5"});
  for (const Screen* s : before) EXPECT_TRUE(Visible(s->id())) << ScreenName(s->id());
  EXPECT_EQ(screens.VisibleScreens().size(), before.size());
  EXPECT_FALSE(screens.ProgramEnded());
}

TEST_F(TitleScreens, NewGameOpensTheSetupOverTheTitleScreen) {
  Click({Form1, "Picture1"});
  Click({Form58, "Label2"});
  EXPECT_FALSE(Visible(Form58));
  EXPECT_TRUE(Visible(Form3));
  EXPECT_TRUE(Visible(Form1));
  EXPECT_EQ(screens.VisibleScreens().back()->id(), Form3);
}

TEST_F(TitleScreens, ExitConfirmationEndsTheProgram) {
  Click({Form1, "Picture3"});
  Click({Form2, "Picture2"});
  EXPECT_TRUE(screens.ProgramEnded());
  EXPECT_TRUE(screens.VisibleScreens().empty());
}

}  // namespace
}  // namespace zerathon::testing
