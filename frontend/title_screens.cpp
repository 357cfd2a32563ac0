/*
 * Lays out the title screen and the small screens it opens, each as a ScreenLayout whose clickable
 * elements carry a handler. Most handlers only show a screen through the ScreenManager;
 * StartNewGame also closes the game menu, and EndProgram ends the program. Cancel and close
 * pictures use Hides(...) on their own screen. AddTitleScreens hands all six layouts to the
 * catalog.
 */
#include "frontend/title_screens.h"

#include "campaign/game_fonts.h"
#include "campaign/notice_layout.h"
#include "framework/screen_manager.h"

namespace zerathon::frontend {
namespace {

using colors::kBlue;
using colors::kDeepBlue;
using colors::kWhite;

// The name on the credits screen's three name lines.
constexpr std::string_view kAuthor = "The Zerathon Team";

// These open a screen on top and leave the title screen showing behind it.
void ShowGameMenu(ScreenManager& s) { s.Show(Form58); }
void ShowNetworkPlay(ScreenManager& s) { s.Show(Form22); }
void ShowExitConfirmation(ScreenManager& s) { s.Show(Form2); }
void ShowCredits(ScreenManager& s) { s.Show(Form28); }
// Opens the commander setup and closes the game menu it was chosen from.
void StartNewGame(ScreenManager& s) {
  s.Show(Form3);
  s.Hide(Form58);
}
void EndProgram(ScreenManager& s) { s.EndProgram(); }

ScreenLayout TitleScreen() {
  // Unlike the other screens, the title fills the whole display and is pinned to the top-left
  // corner.
  ScreenLayout s{.id = Form1, .width = kDisplayWidth, .height = kDisplayHeight, .placement = Placement::TopLeft};
  // Only the three banners and the Credits label take clicks; the title art, Disclaimer and
  // version label have no handler.
  s.elements = {
      MakeLabel(form1::Label1, {0, 24, 1025, 113}, Vorunda(110.25), kDeepBlue, "Zerathon", Align::Centre),
      MakePicture(form1::Picture1, {16, 368, 401, 73}, "banner_single_player", ShowGameMenu),
      MakePicture(form1::Picture2, {48, 456, 401, 73}, "banner_multiplayer", ShowNetworkPlay),
      MakePicture(form1::Picture3, {88, 536, 401, 73}, "banner_exit", ShowExitConfirmation),
      MakePicture(form1::Picture4, {504, 144, 521, 457}, "title_art"),
      MakeLabel(form1::Label5, {488, 688, 89, 33}, Vorunda(26.25), kDeepBlue, "Credits", Align::Centre,
                ShowCredits),
      MakeLabel(form1::Label4, {656, 688, 121, 33}, Vorunda(26.25), kDeepBlue, "Disclaimer", Align::Centre),
      MakeLabel(form1::Label2, {784, 744, 241, 25}, Vorunda(20.25), kWhite, "Public Alpha Test Version 1"),
  };
  return s;
}

ScreenLayout GameMenu() {
  // Of the four menu choices only New Game has a handler; Load Game, Delete Game and Starship Duel
  // do nothing when clicked.
  ScreenLayout s{.id = Form58, .width = 330, .height = 297};
  s.elements = {
      MakeFrame("Shape1", {8, 8, 313, 281}),
      MakeLabel(form58::Label2, {86, 24, 157, 41}, Vorunda(36), kBlue, "New Game", Align::Left, StartNewGame),
      MakeLabel(form58::Label3, {83, 80, 163, 41}, Vorunda(36), kBlue, "Load Game"),
      MakeLabel(form58::Label4, {70, 136, 189, 41}, Vorunda(36), kBlue, "Delete Game"),
      MakeLabel(form58::Label5, {62, 192, 205, 41}, Vorunda(36), kBlue, "Starship Duel"),
      MakePicture(form58::Picture7, {135, 248, 65, 33}, "no_entry", Hides(Form58)),
  };
  return s;
}

ScreenLayout NetworkPlay() {
  // None of the four connection labels has a handler; only the cancel picture acts on this screen.
  ScreenLayout s{.id = Form22, .width = 306, .height = 289};
  s.elements = {
      MakeFrame("Shape1", {8, 8, 289, 273}),
      MakeLabel(form22::Label3, {106, 24, 89, 41}, Vorunda(36), kBlue, "Serial"),
      MakeLabel(form22::Label4, {96, 72, 113, 41}, Vorunda(36), kBlue, "Modem"),
      MakeLabel(form22::Label5, {52, 120, 201, 41}, Vorunda(36), kBlue, "Direct TCP/IP"),
      // Only 49 pixels wide: "Network" falls below the box and is not seen.
      MakeLabel(form22::Label6, {126, 168, 49, 41}, Vorunda(36), kBlue, "IPX Network"),
      MakePicture(form22::Picture1, {120, 240, 65, 33}, "no_entry", Hides(Form22)),
  };
  return s;
}

ScreenLayout ExitConfirmation() {
  // This frame is given kDeepBlue, while the other frames here take the default colour.
  ScreenLayout s{.id = Form2, .width = 258, .height = 169};
  s.elements = {
      MakeFrame("Shape1", {8, 8, 241, 153}, kDeepBlue),
      MakeLabel("Label1", {26, 40, 209, 57}, Vorunda(26.25), kWhite, "Are you sure you want to exit?", Align::Centre),
      MakePicture(form2::Picture2, {64, 120, 65, 33}, "check_mark", EndProgram),
      MakePicture(form2::Picture1, {136, 120, 65, 33}, "no_entry", Hides(Form2)),
  };
  return s;
}

ScreenLayout CreditsScreen() {
  ScreenLayout s{.id = Form28, .width = 586, .height = 625};
  // Gives all six credit lines the same font, colour and centring, so only the name, box and text
  // vary.
  const auto line = [](const ElementName& name, Rect box, std::string_view text) {
    return MakeLabel(name, box, Vorunda(26.25), kWhite, text, Align::Centre);
  };
  // The heading and name pairs repeat three times, each pair 96 pixels below the last (88, 184,
  // 280), with boxes one line of 32 pixels apart inside a pair.
  s.elements = {
      MakeFrame("Shape1", {8, 8, 569, 609}),
      MakeLabel("Label3", {224, 16, 129, 41}, Vorunda(36), kWhite, "Credits", Align::Centre),
      line("Label1", {29, 88, 529, 33}, "Main Programming:"),
      line("Label2", {28, 120, 529, 33}, kAuthor),
      line("Label4", {29, 184, 529, 33}, "Main Programming:"),
      line("Label5", {29, 216, 529, 33}, kAuthor),
      line("Label6", {28, 280, 529, 33}, "Main Programming:"),
      line("Label7", {28, 312, 529, 33}, kAuthor),
      MakePicture(form28::Picture1, {264, 576, 65, 33}, "check_mark", Hides(Form28)),
  };
  return s;
}

// Defined for completeness; nothing refers to it, so it is never created.
ScreenLayout BlankScreen() { return ScreenLayout{.id = Form27, .width = 696, .height = 523}; }

}  // namespace

// Each layout is added once in this order, Form27 included.
void AddTitleScreens(ScreenCatalog& catalog) {
  catalog.Add(TitleScreen());
  catalog.Add(GameMenu());
  catalog.Add(NetworkPlay());
  catalog.Add(ExitConfirmation());
  catalog.Add(CreditsScreen());
  catalog.Add(BlankScreen());
}

}  // namespace zerathon::frontend
