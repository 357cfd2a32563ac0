// Calling home and the unknown object: which screens open and close, and their texts.
#include <string>

#include "campaign/campaign_state.h"
#include "tests/support/test_game.h"

namespace zerathon {
namespace {

constexpr ElementRef kCommunicate{Form5, "Label64"};

class CommunicationsTest : public testing::TestGame {
 protected:
  void CallFrom(std::string_view location) {
    screens.Show(Form5);
    screens.SetCaption(campaign::CurrentLocation, location);
    screens.SetCaption(campaign::Credits, "1500");
    screens.SetCaption(campaign::ResearchPoints, "50");
    Click(kCommunicate);
  }
  void ExpectCampaignUntouched() {
    EXPECT_EQ(screens.Caption(campaign::Credits), "1500");
    EXPECT_EQ(screens.Caption(campaign::ResearchPoints), "50");
    EXPECT_EQ(screens.Caption(campaign::CargoBayContents), campaign::kEmptyCargoBay);
  }
};

TEST_F(CommunicationsTest, ArmadaCommandLeavesContactsOpenBeneath) {
  CallFrom("A5");
  ASSERT_TRUE(Visible(Form12));
  for (int call = 0; call < 3; ++call) {
    Click({Form12, "Label3"});
    EXPECT_TRUE(Visible(Form24));
    EXPECT_TRUE(Visible(Form12));
    Click({Form12, "Label3"});  // again while the message is open: only shown again
    EXPECT_TRUE(Visible(Form24));
    Click({Form24, "Picture2"});
    EXPECT_FALSE(Visible(Form24));
    EXPECT_TRUE(Visible(Form12));
  }
  Click({Form12, "Picture1"});
  EXPECT_FALSE(Visible(Form12));
  ExpectCampaignUntouched();
}

TEST_F(CommunicationsTest, AcademyChoicesNeverReopenContacts) {
  CallFrom("A5");
  Click({Form12, "Label4"});
  EXPECT_FALSE(Visible(Form12));
  EXPECT_TRUE(Visible(Form13));
  Click({Form13, "Label3"});  // stay aboard
  EXPECT_FALSE(Visible(Form13));
  EXPECT_FALSE(Visible(Form12));
  EXPECT_TRUE(Visible(Form5));

  Click(kCommunicate);
  Click({Form12, "Label4"});
  Click({Form13, "Label2"});  // beam down
  EXPECT_FALSE(Visible(Form13));
  EXPECT_TRUE(Visible(Form16));
  EXPECT_FALSE(Visible(Form12));
  // The simulator stays; the command screen still works beside it.
  Click(kCommunicate);
  EXPECT_TRUE(Visible(Form12));
  EXPECT_TRUE(Visible(Form16));
  ExpectCampaignUntouched();
}

TEST_F(CommunicationsTest, WaystationOpensTheShopAndTharsisDoesNothing) {
  CallFrom("A5");
  Click({Form12, "Label6"});
  EXPECT_TRUE(Visible(Form12));
  EXPECT_FALSE(Visible(Form23));
  Click({Form12, "Label5"});
  EXPECT_FALSE(Visible(Form12));
  EXPECT_TRUE(Visible(Form23));
  Click({Form23, "Picture1"});
  EXPECT_FALSE(Visible(Form23));
  EXPECT_FALSE(Visible(Form12));
  ExpectCampaignUntouched();
}

TEST_F(CommunicationsTest, UnknownObjectRepeatsWithoutStartingTheMission) {
  CallFrom("C4");
  for (int call = 0; call < 3; ++call) {
    ASSERT_TRUE(Visible(Form34));
    Click({Form34, "Label3"});
    EXPECT_FALSE(Visible(Form34));
    EXPECT_TRUE(Visible(Form35));
    Click({Form35, "Picture2"});
    EXPECT_FALSE(Visible(Form35));
    Click(kCommunicate);
  }
  EXPECT_FALSE(screens.IsCreated(Form36));
  ExpectCampaignUntouched();
}

TEST_F(CommunicationsTest, UnknownObjectNoEntryButtonClosesTheContact) {
  CallFrom("C4");
  Click({Form34, "Picture1"});
  EXPECT_FALSE(Visible(Form34));
  EXPECT_FALSE(Visible(Form35));
}

TEST_F(CommunicationsTest, TextsAreTheGamesOwn) {
  const std::string standing_orders =
      "Admiral, your starship is signed up for unassigned maneuvers in space.   You may go where "
      "you wish, make peace with other races and quell any problems that might occur." +
      std::string(90, ' ') +
      "Be sure to contact Armada if anything major arises.   We'd like to be kept aprised of any "
      "situations." +
      std::string(74, ' ') + "Armada out.";
  const std::string open_channel =
      "   I have an open communications channel with the following locations . . .";
  struct Expected {
    ElementRef label;
    std::string caption;
  };
  const Expected texts[] = {
      {{Form12, "Label1"}, "Communications Officer:"},
      {{Form12, "Label2"}, open_channel},
      {{Form12, "Label3"}, "Armada Command"},
      {{Form12, "Label4"}, "Armada Academy"},
      {{Form12, "Label5"}, "Waystation 001"},
      {{Form12, "Label6"}, "Tharsis Shipyards"},
      {{Form13, "Label1"},
       "   This is Armada Academy.   The Academy Simulator is prepped and ready for training.   "
       "You and your command crew may beam down any time."},
      {{Form13, "Label2"}, "Beam Down to Armada Academy"},
      {{Form13, "Label3"}, "Stay aboard your vessel"},
      {{Form24, "Label1"}, "Message from Armada:"},
      {{Form24, "Label2"}, standing_orders},
      {{Form34, "Label1"}, "Communications Officer:"},
      {{Form34, "Label2"}, open_channel},
      {{Form34, "Label3"}, "Unknown Object"},
      {{Form35, "Label1"}, "Communications Officer:"},
      {{Form35, "Label2"},
       "   The object is not responding to any of our hails, sir.   I am trying lingua-scan now.   "
       "It's emitting strange energy pulses through space.   It's jamming up the subspace "
       "channels."},
  };
  for (const Expected& t : texts) {
    SCOPED_TRACE(ScreenName(t.label.screen) + "." + std::string(t.label.element));
    EXPECT_EQ(screens.Caption(t.label), t.caption);
  }
}

}  // namespace
}  // namespace zerathon
