// A double click on the game's own buttons whose first click opens a screen elsewhere:
// the raid and the setup's check-mark act once, as one click does.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "campaign/campaign_state.h"
#include "campaign/command_screen.h"
#include "framework/screen_manager.h"
#include "frontend/setup_screens.h"
#include "tests/support/test_game.h"

namespace zerathon::testing {
namespace {

// Game buttons whose first click opens a screen elsewhere: a double click on them acts
// once, as one click does.
class DoubleClickInGame : public TestGame {
 protected:
  // Presses the element's centre twice, `gap_ms` apart, as a double click does.
  void DoubleClick(ElementRef element, std::uint64_t gap_ms = 150) {
    const Screen* screen = screens.FindScreen(element.screen);
    const Rect& b = screen->Find(element.element)->def->box;
    const Point centre{screen->origin.x + b.left + b.width / 2, screen->origin.y + b.top + b.height / 2};
    for (std::uint64_t t : {std::uint64_t{10'000}, 10'000 + gap_ms}) {
      screens.PointerPress(centre, t);
      screens.PointerRelease(centre);
    }
  }
};

TEST_F(DoubleClickInGame, ButtonsThatOpenAScreenActOnce) {
  struct Case {
    const char* what;
    std::uint64_t gap_ms;
    // Credits and research points after raiding E5 from 3750 and 0.
    std::string credits, research;
  };
  const Case raids[] = {
      {"a double click on Raid Sector raids once", 150, "3850", "5"},
      {"two clicks further apart raid twice", 600, "3950", "10"},
  };
  StartNewCampaign("Vance", "3750");
  screens.SetCaption(campaign::CurrentLocation, "E5");
  for (const Case& c : raids) {
    screens.SetCaption(campaign::ResearchPoints, "0");
    screens.SetCaption(campaign::Credits, "3750");
    DoubleClick(campaign::RaidSectorCommand, c.gap_ms);
    EXPECT_EQ(screens.Caption(campaign::Credits), c.credits) << c.what;
    EXPECT_EQ(screens.Caption(campaign::ResearchPoints), c.research) << c.what;
  }
  // The setup's check-mark with no name: the notice opens, and the second press does
  // not go on to pass the check with the default name it filled in.
  for (ScreenId open : {Form4, Form5}) screens.Hide(open);
  screens.Show(Form3);
  screens.SetText(frontend::kNameEntry, "");
  screens.SetText(frontend::kCreditsEntry, "5000");
  DoubleClick(frontend::ConfirmSetupButton);
  EXPECT_TRUE(Visible(Form30)) << "the notice of the empty name";
  EXPECT_FALSE(Visible(Form4)) << "the empire selection after a double click on the setup's check-mark";
}

}  // namespace
}  // namespace zerathon::testing
