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

TEST_F(TitleScreens, ExitConfirmationEndsTheProgram) {
  Click({Form1, "Picture3"});
  Click({Form2, "Picture2"});
  EXPECT_TRUE(screens.ProgramEnded());
  EXPECT_TRUE(screens.VisibleScreens().empty());
}

}  // namespace
}  // namespace zerathon::testing
