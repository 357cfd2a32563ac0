/*
 * Builds the three new-campaign screens and the handlers that move between them. The setup
 * screen's confirm tests the name and credits entries and shows either the invalid entry notice or
 * the empire selection. The Accord picture on the selection copies both entries into the campaign
 * captions and opens Form5, while the back picture returns to the setup screen. AddSetupScreens
 * hands the finished layouts to a catalog.
 */
#include "frontend/setup_screens.h"

#include "campaign/campaign_state.h"
#include "campaign/game_fonts.h"
#include "campaign/notice_layout.h"
#include "campaign/number_text.h"

namespace zerathon::frontend {
namespace {

using colors::kBlue;
using colors::kWhite;

// Passes only when the entry parses as a number of at least kLowestStartingCredits; text that does
// not parse fails, as does a parsed 1249.5.
bool CreditsEntryPasses(ScreenManager& s) {
  const std::optional<double> credits = campaign::ParseNumberText(s.Text(kCreditsEntry));
  return credits && *credits >= kLowestStartingCredits;
}

// Shows the setup screen and closes the selection, so the entries typed there are seen again as
// they were left.
void BackToSetup(ScreenManager& s) {
  s.Show(Form3);
  s.Hide(Form4);
}

ScreenLayout CommanderSetup() {
  ScreenLayout s{.id = Form3, .width = 682, .height = 290};
  s.elements = {
      MakeFrame("Shape1", {8, 8, 665, 273}),
      MakeLabel("Label1", {208, 24, 273, 33}, Vorunda(21.75), kWhite, "What is your name, Admiral?"),
      MakeOutline("Shape2", {184, 56, 313, 49}),
      MakeTextEntry(kNameEntry, {192, 64, 297, 34}, Vorunda(21.75)),
      MakeLabel("Label2", {80, 128, 521, 33}, Vorunda(21.75), kWhite,
                "How many credits do you want to start the game with?", Align::Centre),
      MakeOutline("Shape3", {184, 168, 313, 49}),
      MakeTextEntry(kCreditsEntry, {192, 176, 297, 34}, Vorunda(21.75)),
      MakePicture(ConfirmSetupButton, {264, 240, 65, 33}, "check_mark", OnConfirmSetup),
      MakePicture(CancelSetupButton, {368, 240, 65, 33}, "no_entry", Hides(Form3)),
  };
  // Focus moves through the two entries and then the two buttons; the frame, outlines and labels
  // take no focus.
  s.focus_order = {kNameEntry, kCreditsEntry, ConfirmSetupButton, CancelSetupButton};
  return s;
}

ScreenLayout InvalidEntryNotice() {
  return NoticeLayout({.id = Form30, .width = 384, .height = 177,
                       .frame = {8, 8, 369, 161}, .message = {32, 16, 321, 105}, .points = 27.75,
                       .text = "You have not entered a proper value for one of the fields.",
                       .confirm_at = {159, 128}, .button = CloseInvalidEntryButton, .on_confirm = Hides(Form30),
                       .placement = Placement::SystemDefault});
}

// Only the Accord can be chosen; the rivals' pictures and all names are decoration.
ScreenLayout EmpireSelection() {
  ScreenLayout s{.id = Form4, .width = 658, .height = 497};
  s.elements = {
      MakeFrame("Shape1", {8, 8, 641, 481}),
      MakeLabel(form4::Label1, {105, 16, 449, 33}, Vorunda(21.75), kWhite,
                "What empire do you wish to command, Admiral?", Align::Centre),
      MakePicture(AccordPicture, {16, 64, 193, 281}, "commander_accord", OnStartCampaign),
      MakePicture(form4::Picture2, {232, 64, 193, 281}, "commander_vorrak"),
      MakePicture(form4::Picture3, {448, 64, 193, 281}, "commander_selvani"),
      MakeLabel(form4::Label2, {32, 368, 161, 73}, Vorunda(21.75), kWhite, "United Accord of Planets",
                Align::Centre),
      MakeLabel(form4::Label3, {272, 368, 113, 73}, VorrakStilleto(27.75), kWhite, "Vorrak Empire",
                Align::Centre),
      MakeLabel(form4::Label4, {464, 376, 161, 57}, VorundaFilm(21.75), kWhite, "Selvani Star Empire",
                Align::Centre),
      MakePicture(BackToSetupButton, {304, 448, 65, 33}, "no_entry", BackToSetup),
  };
  return s;
}

}  // namespace

// The first rule that applies ends the test; the setup screen stays open behind
// whatever it shows.
void OnConfirmSetup(ScreenManager& s) {
  // An empty name is filled with the default name but still counts as a failure, so the notice
  // opens; a second confirm then goes on to the credits test.
  if (s.Text(kNameEntry).empty()) {
    s.SetText(kNameEntry, kDefaultCommanderName);
    s.Show(Form30);
  } else if (!CreditsEntryPasses(s)) {
    // Bad credits open the same notice and leave both entries as typed.
    s.Show(Form30);
  } else {
    s.Show(Form4);
  }
}

// The entries are copied as they stand, untested: Credits shows the sum as typed.
void OnStartCampaign(ScreenManager& s) {
  // Only the title screen is hidden here; the setup and selection screens are not closed by this
  // handler.
  s.Hide(Form1);
  const std::string name = s.Text(kNameEntry);
  const std::string credits = s.Text(kCreditsEntry);
  // The name and credits text go into the campaign captions unchanged, so a credits entry of
  // "2000" appears exactly as typed.
  s.SetCaption(campaign::PlayerName, name);
  s.SetCaption(campaign::Credits, credits);
  s.Show(Form5);
}

// Each of the three layouts is added once, in this order.
void AddSetupScreens(ScreenCatalog& catalog) {
  catalog.Add(CommanderSetup());
  catalog.Add(InvalidEntryNotice());
  catalog.Add(EmpireSelection());
}

}  // namespace zerathon::frontend
