// Calling home and the unknown object: which screens open and close.
#include "campaign/campaign_state.h"
#include "campaign/command_screen.h"
#include "comms/communications.h"
#include "economy/small_craft_shop.h"
#include "tests/support/test_game.h"

namespace zerathon {
namespace {

class CommunicationsTest : public testing::TestGame {
 protected:
  // Shows the command screen directly and sets the location plus two fields that calls must not
  // change, then clicks Communicate. The location picks the contact screen: Form12 from A5 and
  // Form34 from C4 in these tests.
  void CallFrom(std::string_view location) {
    screens.Show(Form5);
    screens.SetCaption(campaign::CurrentLocation, location);
    screens.SetCaption(campaign::Credits, "1500");
    screens.SetCaption(campaign::ResearchPoints, "50");
    Click(campaign::CommunicateCommand);
  }
  // Compares with the values CallFrom set and an empty cargo bay, so a call that charged or gave
  // anything fails here.
  void ExpectCampaignUntouched() {
    EXPECT_EQ(screens.Caption(campaign::Credits), "1500");
    EXPECT_EQ(screens.Caption(campaign::ResearchPoints), "50");
    EXPECT_EQ(screens.Caption(campaign::CargoBayContents), campaign::kEmptyCargoBay);
  }
};

TEST_F(CommunicationsTest, ArmadaCommandLeavesContactsOpenBeneath) {
  CallFrom("A5");
  ASSERT_TRUE(Visible(Form12));
  // Three rounds show that closing the message always returns to the same open contacts.
  for (int call = 0; call < 3; ++call) {
    Click(comms::form12::Label3);
    EXPECT_TRUE(Visible(Form24));
    EXPECT_TRUE(Visible(Form12));
    Click(comms::form12::Label3);  // again while the message is open: only shown again
    EXPECT_TRUE(Visible(Form24));
    Click(comms::form24::Picture2);
    EXPECT_FALSE(Visible(Form24));
    EXPECT_TRUE(Visible(Form12));
  }
  Click(comms::form12::Picture1);
  EXPECT_FALSE(Visible(Form12));
  ExpectCampaignUntouched();
}

// Neither academy choice returns to Form12. The second round reopens contacts from the command
// screen.
TEST_F(CommunicationsTest, AcademyChoicesNeverReopenContacts) {
  CallFrom("A5");
  Click(comms::form12::Label4);
  EXPECT_FALSE(Visible(Form12));
  EXPECT_TRUE(Visible(Form13));
  Click(comms::form13::Label3);  // stay aboard
  EXPECT_FALSE(Visible(Form13));
  EXPECT_FALSE(Visible(Form12));
  EXPECT_TRUE(Visible(Form5));

  Click(campaign::CommunicateCommand);
  Click(comms::form12::Label4);
  Click(comms::form13::Label2);  // beam down
  EXPECT_FALSE(Visible(Form13));
  EXPECT_TRUE(Visible(Form16));
  EXPECT_FALSE(Visible(Form12));
  // The simulator stays; the command screen still works beside it.
  Click(campaign::CommunicateCommand);
  EXPECT_TRUE(Visible(Form12));
  EXPECT_TRUE(Visible(Form16));
  ExpectCampaignUntouched();
}

TEST_F(CommunicationsTest, WaystationOpensTheShopAndTharsisDoesNothing) {
  CallFrom("A5");
  // Label6 changes nothing visible: contacts stay open and the shop stays closed.
  Click(comms::form12::Label6);
  EXPECT_TRUE(Visible(Form12));
  EXPECT_FALSE(Visible(Form23));
  Click(comms::form12::Label5);
  EXPECT_FALSE(Visible(Form12));
  EXPECT_TRUE(Visible(Form23));
  Click(economy::CloseShopButton);
  EXPECT_FALSE(Visible(Form23));
  EXPECT_FALSE(Visible(Form12));
  ExpectCampaignUntouched();
}

TEST_F(CommunicationsTest, UnknownObjectRepeatsWithoutStartingTheMission) {
  CallFrom("C4");
  // Each round closes the reply and calls again from the command screen.
  for (int call = 0; call < 3; ++call) {
    ASSERT_TRUE(Visible(Form34));
    Click(comms::form34::Label3);
    EXPECT_FALSE(Visible(Form34));
    EXPECT_TRUE(Visible(Form35));
    Click(comms::form35::Picture2);
    EXPECT_FALSE(Visible(Form35));
    Click(campaign::CommunicateCommand);
  }
  // Form36 is never created, so repeating the exchange does not start what follows it.
  EXPECT_FALSE(screens.IsCreated(Form36));
  ExpectCampaignUntouched();
}

// Picture1 closes the contact without opening the Form35 reply.
TEST_F(CommunicationsTest, UnknownObjectNoEntryButtonClosesTheContact) {
  CallFrom("C4");
  Click(comms::form34::Picture1);
  EXPECT_FALSE(Visible(Form34));
  EXPECT_FALSE(Visible(Form35));
}

}  // namespace
}  // namespace zerathon
