/*
 * Lays out the communication screens and chains them through their choice handlers. The contacts
 * screen Form12 leads to the standing orders Form24, the academy Form13 and Form23. The academy
 * leads to the simulator Form16, and the unknown-object contact Form34 leads to its report Form35.
 * Each handler only hides and shows screens by id, and no campaign value changes here.
 * AddCommunicationScreens registers six screens, and Form23 is shown but is not among them.
 */
#include "comms/communications.h"

#include <string>

#include "campaign/game_fonts.h"
#include "campaign/notice_layout.h"
#include "comms/dialogue_screen.h"
#include "economy/small_craft_shop.h"
#include "framework/screen_manager.h"

namespace zerathon::comms {
namespace {

// Shared by the three screens that speak as the communications officer.
constexpr std::string_view kCommsOfficer = "Communications Officer:";
// Serves as the opening text of both Form12 and Form34.
constexpr char kOpenChannel[] =
    "   I have an open communications channel with the following locations . . .";
constexpr std::string_view kCommsPortrait = "portrait_comms";
// Font of every contact choice on Form12 and Form34.
constexpr FontStyle kContactFont = Vorunda(24);

// The standing orders; the long runs of blanks start each part on a new line.
std::string StandingOrdersText() {
  // The breaks come from runs of blanks, not line breaks, so they depend on Form24's 369-wide text
  // box and its font. A change to either moves where each part starts.
  return
      "Admiral, your starship is signed up for unassigned maneuvers in space.   "
      "You may go where you wish, make peace with other races and quell any problems "
      "that might occur." +
      Blanks(90) +
      "Be sure to contact Armada if anything major arises.   "
      "We'd like to be kept aprised of any situations." +
      Blanks(74) + "Armada out.";
}

void ShowStandingOrders(ScreenManager& s) { s.Show(Form24); }  // Form12 stays beneath
void CallAcademy(ScreenManager& s) {
  // Hiding Form12 first means that closing the academy leaves no contacts screen to return to.
  s.Hide(Form12);
  s.Show(Form13);
}
void CallWaystation(ScreenManager& s) {
  s.Hide(Form12);
  s.Show(Form23);
}
void BeamDownToAcademy(ScreenManager& s) {
  // Hides the academy before showing the simulator, so nothing from Form13 stays open beneath it.
  s.Hide(Form13);
  s.Show(Form16);
}
void HailUnknownObject(ScreenManager& s) {
  // Form35 is shown before Form34 is hidden, the reverse of the order the other handlers use.
  s.Show(Form35);
  s.Hide(Form34);
}

// The standing-orders choice keeps Form12 open, while the academy and waystation choices close it.
ScreenLayout ContactsScreen() {
  return BuildDialogueScreen({
      .id = Form12, .width = 530, .height = 329,
      .frame = {513, 313},
      .speaker_at = {40, 16}, .speaker = kCommsOfficer,
      .portrait = OfficerPortrait("Picture14", {40, 48}, kCommsPortrait),
      .text_box = {136, 56, 369, 49}, .text = kOpenChannel,
      .button = NoEntryButton(form12::Picture1, {231, 280}, Hides(Form12)),
      .choices = {
          {form12::Label3, {164, 120, 201, 33}, kContactFont, "Armada Command", Align::Centre,
           ShowStandingOrders},
          {form12::Label4, {168, 160, 193, 33}, kContactFont, "Armada Academy", Align::Centre, CallAcademy},
          {form12::Label5, {196, 200, 137, 33}, kContactFont, "Waystation 001", Align::Centre, CallWaystation},
          // Drawn as a choice, but the shipyards do not answer.
          {form12::Label6, {136, 240, 257, 33}, kContactFont, "Tharsis Shipyards", Align::Centre},
      },
  });
}

// Label2 leads on to the simulator and Label3 only closes this screen; Label1 is plain text.
ScreenLayout AcademyScreen() {
  ScreenLayout s{.id = Form13, .width = 424, .height = 217};
  s.elements = {
      MakeFrame("Shape1", {8, 8, 409, 201}),
      MakeLabel("Label1", {16, 24, 393, 97}, Vorunda(20.25), colors::kWhite,
                "   This is Armada Academy.   The Academy Simulator is prepped and ready for "
                "training.   You and your command crew may beam down any time."),
      MakeLabel(form13::Label2, {64, 144, 297, 25}, Vorunda(20.25), colors::kBlue,
                "Beam Down to Armada Academy", Align::Left, BeamDownToAcademy),
      MakeLabel(form13::Label3, {104, 176, 217, 25}, Vorunda(20.25), colors::kBlue,
                "Stay aboard your vessel", Align::Centre, Hides(Form13)),
  };
  return s;
}

// The simulator is an empty frame; nothing in it answers and nothing closes it.
ScreenLayout SimulatorScreen() {
  // Only this screen in the file asks for Placement::SystemDefault.
  ScreenLayout s{.id = Form16, .width = 712, .height = 611, .placement = Placement::SystemDefault};
  s.elements = {MakeFrame("Shape1", {8, 8, 697, 593})};
  return s;
}

ScreenLayout StandingOrdersScreen() {
  // StandingOrdersText is evaluated each time this layout is built.
  return BuildDialogueScreen({
      .id = Form24, .width = 538, .height = 385,
      .frame = {521, 369},
      .speaker_at = {48, 16}, .speaker = "Message from Armada:",
      .portrait = OfficerPortrait("Picture1", {48, 56}, "portrait_admiral"),
      .text_box = {136, 56, 369, 265}, .text = StandingOrdersText(),
      .button = ConfirmButton(form24::Picture2, {232, 336}, Hides(Form24)),
  });
}

ScreenLayout UnknownObjectContactScreen() {
  // Reuses the speaker, portrait and opening text of Form12, with a single choice.
  return BuildDialogueScreen({
      .id = Form34, .width = 528, .height = 241,
      .frame = {513, 225},
      .speaker_at = {40, 16}, .speaker = kCommsOfficer,
      .portrait = OfficerPortrait("Picture14", {40, 48}, kCommsPortrait),
      .text_box = {136, 56, 369, 49}, .text = kOpenChannel,
      // A no-entry button closes its screen, as on the contacts screen.
      .button = NoEntryButton(form34::Picture1, {231, 192}, Hides(Form34)),
      .choices = {
          {form34::Label3, {181, 136, 165, 33}, kContactFont, "Unknown Object", Align::Centre,
           HailUnknownObject},
      },
  });
}

ScreenLayout UnknownObjectReportScreen() {
  // Has no choices, and its confirm button only closes it; since Form34 is already hidden, neither
  // contact screen remains open.
  return BuildDialogueScreen({
      .id = Form35, .width = 528, .height = 233,
      .frame = {513, 217},
      .speaker_at = {40, 16}, .speaker = kCommsOfficer,
      .portrait = OfficerPortrait("Picture14", {40, 48}, kCommsPortrait),
      .text_box = {136, 56, 369, 129},
      .text = "   The object is not responding to any of our hails, sir.   I am trying lingua-scan "
              "now.   It's emitting strange energy pulses through space.   It's jamming up the "
              "subspace channels.",
      .button = ConfirmButton(form35::Picture2, {231, 184}, Hides(Form35)),
  });
}

}  // namespace

void AddCommunicationScreens(ScreenCatalog& catalog) {
  catalog.Add(ContactsScreen());
  catalog.Add(AcademyScreen());
  catalog.Add(SimulatorScreen());
  catalog.Add(StandingOrdersScreen());
  catalog.Add(UnknownObjectContactScreen());
  catalog.Add(UnknownObjectReportScreen());
}

}  // namespace zerathon::comms
