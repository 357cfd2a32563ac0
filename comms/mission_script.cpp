/*
 * Builds the ion storm mission table once: each row pairs a dialogue description with the steps
 * its confirm button or choices run. Most rows only lead on to the next screen; Form36's confirm
 * also lowers shield strength by 15, Form46 branches five ways and Form52 offers one choice. The
 * rows reached from Form52 or by retreating end on an Armada message that marks Form59. The
 * portrait helpers keep each officer's element name and picture the same on every screen, and
 * MissionScreens hands out a view of the one static copy that ion_storm_mission.cpp turns into
 * layouts.
 */
#include "comms/mission_script.h"

#include "campaign/campaign_state.h"
#include "campaign/command_screen.h"
#include "comms/ion_storm_mission.h"

namespace zerathon::comms {
namespace {

using campaign::Credits;
using campaign::ResearchPoints;
using campaign::ShieldStrength;

// The science officer is always element Picture17, the name form52::Picture17 refers to; narrow
// screens place it at 40,56 and the 576-wide Form57 at 56,56. On Form36 its 65x65 box at 40,56
// ends at 105,121, left of the text box starting at 136.
DialoguePortrait ScienceOfficer(Point at) { return OfficerPortrait("Picture17", at, "portrait_science"); }
// Picture13, the element form46::Picture13 names; placed at 40,56 or, on the 576-578 wide screens,
// at 56,56, where the box ends at 121,121, left of the text box starting at 152.
DialoguePortrait TacticalOfficer(Point at) { return OfficerPortrait("Picture13", at, "portrait_tactical"); }
// Placed at 40,48 on every comms row, eight pixels higher than the other officers; Form45's Vorrak
// commander reuses the element name Picture14 at the same spot with its larger 81x89 picture.
DialoguePortrait CommsOfficer(Point at) { return OfficerPortrait("Picture14", at, "portrait_comms"); }
// Used only by the two Armada messages Form55 and Form54, both at 48,56 on their 536-wide screens.
DialoguePortrait Admiral(Point at) { return OfficerPortrait("Picture1", at, "portrait_admiral"); }

// Every mission screen confirms with its Picture2.
DialogueButton Confirm(ElementRef button, Point at) { return ConfirmButton(button, at); }

// Confirming a screen that only leads on: hide it, then show the next.
std::vector<MissionStep> LeadOn(ScreenId from, ScreenId to) { return {HideScreen(from), ShowScreen(to)}; }

// Label1 captions shared by many rows; Form45 passes its one-off "Vorrak Commander:" literal
// instead.
constexpr std::string_view kScience = "Science Officer:";
// Form41 under this speaker reports the 15-point shield loss that Form36's confirm applies, so
// changing that amount means changing Form41's text as well.
constexpr std::string_view kTactical = "Tactical Officer:";
// Always paired with CommsOfficer; Form44 under this speaker announces the message that Form45
// then shows.
constexpr std::string_view kComms = "Communications Officer:";
// Speaker of Form55 and Form54 only. Form55's text states +500 Credits and +120 Research Points,
// the same amounts its confirm adds, so keep both in step; its 289-high text box is the tallest in
// the table because its Blanks runs put Dismissed and each reward on lines of their own.
constexpr std::string_view kArmada = "Message from Armada:";

// In the order the dialogue runs; the decision screens Form46 and Form52 branch.
std::vector<MissionScreen> BuildScreens() {
  // Forms 36 to 45 run in a straight line, then Form46 branches: continuing the scan (+30 research
  // points) goes via Form47, scanning the Talon (+20) via Form57, both meeting at Form48 and
  // running through Form50 and Form51 to Form52; firing on the Talon goes via Form53 to Form52;
  // firing on the lifeform goes via Form56 to Form21; retreating returns home and shows Form54.
  // Form52's one choice returns home and shows Form55. Example, continuing the scan: 50 from
  // Form36's load handler, 30 here and 120 on Form55 make 200 research points, plus 500 credits.
  return {
      {.dialogue = {.id = Form36, .width = 528, .height = 217, .frame = {513, 201},
                    .speaker_at = {40, 16}, .speaker = kScience, .portrait = ScienceOfficer({40, 56}),
                    .text_box = {136, 56, 369, 105},
                    .text = "Hmm... scans reveal that this is an interstellar lifeform.   It feeds on the "
                            "energy found in the ion storm and is capable of living inside it for protection.",
                    .button = Confirm(form36::Picture2, {232, 168})},
       .on_confirm = {Add(ShieldStrength, -15), HideScreen(Form36), ShowScreen(Form37)}},
      {.dialogue = {.id = Form37, .width = 530, .height = 217, .frame = {513, 201},
                    .speaker_at = {40, 16}, .speaker = kTactical, .portrait = TacticalOfficer({40, 56}),
                    .text_box = {136, 56, 369, 105},
                    .text = "   The alien lifeform has attacked us!   It used an immense burst of ion energy "
                            "in a focused torpedo-like structure.   It's extremely similar to Vorrak torpedoes.",
                    .button = Confirm(form37::Picture2, {232, 168})},
       .on_confirm = LeadOn(Form37, Form38)},
      {.dialogue = {.id = Form38, .width = 528, .height = 193, .frame = {513, 177},
                    .speaker_at = {40, 16}, .speaker = kScience, .portrait = ScienceOfficer({40, 56}),
                    .text_box = {136, 56, 369, 81},
                    .text = "It's not like a Vorrak torpedo, it is a Vorrak torpedo!   Exactly the same "
                            "composition, strength, and energy output.",
                    .button = Confirm(form38::Picture2, {232, 144})},
       .on_confirm = LeadOn(Form38, Form39)},
      {.dialogue = {.id = Form39, .width = 528, .height = 175, .frame = {513, 161},
                    .speaker_at = {40, 16}, .speaker = kComms, .portrait = CommsOfficer({40, 48}),
                    .text_box = {136, 56, 369, 57},
                    .text = "So, could this be where the Vorraks got their torpedo weapons from?",
                    .button = Confirm(form39::Picture2, {232, 128})},
       .on_confirm = LeadOn(Form39, Form40)},
      {.dialogue = {.id = Form40, .width = 528, .height = 219, .frame = {513, 201},
                    .speaker_at = {40, 16}, .speaker = kScience, .portrait = ScienceOfficer({40, 56}),
                    .text_box = {136, 56, 369, 105},
                    .text = "Quite possibly, yes.   They could just capture one of the creatures, examine the "
                            "way it creates the torpedo and replicate one.   It's as simple as that.",
                    .button = Confirm(form40::Picture2, {232, 168})},
       .on_confirm = LeadOn(Form40, Form41)},
      {.dialogue = {.id = Form41, .width = 530, .height = 217, .frame = {513, 201},
                    .speaker_at = {40, 16}, .speaker = kTactical, .portrait = TacticalOfficer({40, 56}),
                    .text_box = {136, 56, 369, 105},
                    .text = "Well, either way, the lifeform has a very powerful punch.   Our shields have been "
                            "reduced by 15 points and it could attack again at any time.",
                    .button = Confirm(form41::Picture2, {232, 168})},
       .on_confirm = LeadOn(Form41, Form42)},
      {.dialogue = {.id = Form42, .width = 528, .height = 217, .frame = {513, 201},
                    .speaker_at = {40, 16}, .speaker = kComms, .portrait = CommsOfficer({40, 48}),
                    .text_box = {136, 56, 369, 97},
                    .text = "Sir... I don't know what I'm hearing through communications... it sounds like an "
                            "impulse churn.   Science, can you make some sense of this?",
                    .button = Confirm(form42::Picture2, {232, 168})},
       .on_confirm = LeadOn(Form42, Form43)},
      {.dialogue = {.id = Form43, .width = 530, .height = 177, .frame = {513, 161},
                    .speaker_at = {40, 16}, .speaker = kScience, .portrait = ScienceOfficer({40, 56}),
                    .text_box = {136, 56, 369, 57},
                    .text = "It's a Vorrak Talon dead ahead.   It seems to be guarding the lifeform.",
                    .button = Confirm(form43::Picture2, {232, 128})},
       .on_confirm = LeadOn(Form43, Form44)},
      {.dialogue = {.id = Form44, .width = 528, .height = 217, .frame = {513, 201},
                    .speaker_at = {40, 16}, .speaker = kComms, .portrait = CommsOfficer({40, 48}),
                    .text_box = {136, 56, 369, 105},
                    .text = "We are receiving a message from the Vorrak vessel... somehow.   The interference "
                            "from the lifeform should be blocking it.   Putting it onscreen.",
                    .button = Confirm(form44::Picture2, {232, 168})},
       .on_confirm = LeadOn(Form44, Form45)},
      {.dialogue = {.id = Form45, .width = 528, .height = 217, .frame = {513, 201},
                    .speaker_at = {40, 16}, .speaker = "Vorrak Commander:",
                    .portrait = VorrakCommanderPortrait("Picture14", {40, 48}),
                    .text_box = {136, 56, 369, 105},
                    .text = "Accord starship, you are in violation of Vorrak space.   Leave now or be "
                            "destroyed.   And do not think about interfering with our devices...",
                    .button = Confirm(form45::Picture2, {232, 168})},
       .on_confirm = LeadOn(Form45, Form46)},
      {.dialogue = {.id = Form46, .width = 578, .height = 361, .frame = {561, 345},
                    .speaker_at = {56, 16}, .speaker = kTactical, .portrait = TacticalOfficer({56, 56}),
                    .text_box = {152, 56, 369, 57},
                    .text = "Both vessels easily outgun us.   Course of action, Captain?"},
       .choices = {{form46::Label3, {156, 152, 265, 25}, "Continue to scan the lifeform",
                    {Add(ResearchPoints, 30), HideScreen(Form46), ShowScreen(Form47)}},
                   {form46::Label7, {156, 192, 265, 25}, "Scan the Vorrak Talon",
                    {Add(ResearchPoints, 20), HideScreen(Form46), ShowScreen(Form57)}},
                   {form46::Label4, {148, 232, 281, 25}, "Fire on the Vorrak Talon",
                    {ShowScreen(Form53), HideScreen(Form46)}},
                   {form46::Label5, {200, 272, 177, 25}, "Fire on the lifeform",
                    {HideScreen(Form46), ShowScreen(Form56)}},
                   {form46::Label6, {136, 312, 305, 25}, "Retreat into Accord held space",
                    {kReturnHome, HideScreen(Form46), ShowScreen(Form54)}}}},
      {.dialogue = {.id = Form47, .width = 528, .height = 369, .frame = {513, 353},
                    .speaker_at = {40, 16}, .speaker = kScience, .portrait = ScienceOfficer({40, 56}),
                    .text_box = {136, 56, 369, 249},
                    .text = "Scanning the lifeform now.   It's silicon-based, has a high energy absorbtion "
                            "rate and can convert ion energy into food and it's weapon.   This is strange... "
                            "it has multiple signal receptors along it's exoskeleton.   It is receiving some "
                            "kind of subspace signal.   The signal is coming from the Vorraks.   Its heavily "
                            "encoded.   Sending it over to communications for decoding.",
                    .button = Confirm(form47::Picture2, {232, 320})},
       .on_confirm = LeadOn(Form47, Form48)},
      {.dialogue = {.id = Form57, .width = 576, .height = 257, .frame = {561, 241},
                    .speaker_at = {56, 16}, .speaker = kScience, .portrait = ScienceOfficer({56, 56}),
                    .text_box = {152, 56, 369, 145},
                    .text = "Standard Vorrak Talon.   Slightly larger than normal crew compliment of 16.   But "
                            "it has a strange signal being beamed from it to the alien lifeform.   Its heavily "
                            "encoded.   Sending it over to communications for decoding...",
                    .button = Confirm(form57::Picture2, {255, 208})},
       .on_confirm = LeadOn(Form57, Form48)},
      {.dialogue = {.id = Form48, .width = 530, .height = 243, .frame = {513, 225},
                    .speaker_at = {40, 16}, .speaker = kComms, .portrait = CommsOfficer({40, 48}),
                    .text_box = {136, 56, 369, 121},
                    .text = "Decoding the signal now... fascinating!   The Vorrak vessel appears to be "
                            "transmitting instructions to the alien.   I believe we can interrupt the Vorrak "
                            "instructions and send it our own.",
                    .button = Confirm(form48::Picture2, {232, 192})},
       .on_confirm = LeadOn(Form48, Form50)},
      {.dialogue = {.id = Form50, .width = 530, .height = 249, .frame = {513, 233},
                    .speaker_at = {40, 16}, .speaker = kScience, .portrait = ScienceOfficer({40, 56}),
                    .text_box = {136, 56, 369, 129},
                    .text = "Taking control of the alien now, sir.   It has ceased it's attack on us." + Blanks(69) +
                            "Sir! The lifeform is attacking the Vorrak ship!",
                    .button = Confirm(form50::Picture2, {232, 200})},
       .on_confirm = LeadOn(Form50, Form51)},
      {.dialogue = {.id = Form51, .width = 576, .height = 193, .frame = {561, 177},
                    .speaker_at = {56, 16}, .speaker = kTactical, .portrait = TacticalOfficer({56, 56}),
                    .text_box = {152, 56, 369, 81},
                    .text = "...they're gone.   The Vorrak vessel is destroyed, and with one shot!   That is "
                            "one powerful lifeforce!",
                    .button = Confirm(form51::Picture2, {255, 144})},
       .on_confirm = LeadOn(Form51, Form52)},
      {.dialogue = {.id = Form53, .width = 578, .height = 193, .frame = {561, 177},
                    .speaker_at = {56, 16}, .speaker = kTactical, .portrait = TacticalOfficer({56, 56}),
                    .text_box = {152, 56, 369, 81},
                    .text = "Firing on the Vorrak vessel.   It's gone, sir.   It looks like it had taken some "
                            "residual damage from the ion storm.",
                    .button = Confirm(form53::Picture2, {256, 144})},
       .on_confirm = LeadOn(Form53, Form52)},
      {.dialogue = {.id = Form52, .width = 528, .height = 227, .frame = {513, 209},
                    .speaker_at = {40, 16}, .speaker = kScience, .portrait = ScienceOfficer({40, 56}),
                    .text_box = {136, 56, 369, 105},
                    .text = "The alien form is retreating inside the ion storm.   I do not suggest we follow "
                            "it in or disturb it.   We should proceed back to Armada to report what happened."},
       .choices = {{form52::Label3, {176, 176, 185, 25}, "Engage Warp Engines",
                    {ShowScreen(Form55), kReturnHome, HideScreen(Form52)}}}},
      // The two messages from Armada end the mission; both leave the marker on Form59.
      {.dialogue = {.id = Form55, .width = 536, .height = 409, .frame = {521, 393},
                    .speaker_at = {48, 16}, .speaker = kArmada, .portrait = Admiral({48, 56}),
                    .text_box = {136, 56, 369, 289},
                    .text = " Well done, Admiral.   You have stopped the Vorraks control over the alien "
                            "lifeform.   Armada Research is analyzing the scans you took of the alien and its "
                            "weapon to see if we can learn about it and mabey enhance our own weapons "
                            "utilizing its technology." + Blanks(65) +
                            "Dismissed." + Blanks(92) +
                            "+500 Credits" + Blanks(35) +
                            "+120 Research Points ",
                    .button = Confirm(form55::Picture2, {236, 360})},
       .on_confirm = {Add(ResearchPoints, 120), Add(Credits, 500), HideScreen(Form55), kMarkTechnologySource}},
      {.dialogue = {.id = Form54, .width = 536, .height = 313, .frame = {521, 297},
                    .speaker_at = {48, 16}, .speaker = kArmada, .portrait = Admiral({48, 56}),
                    .text_box = {136, 56, 369, 193},
                    .text = " Admiral, your decisions in this situation are disgraceful.   You left the Vorrak "
                            "ship and the lifeform in Sector C4 without further study.   Now I understand you "
                            "were under the gun a bit, but that does not account for you action." + Blanks(53) +
                            "Dismissed.",
                    .button = Confirm(form54::Picture2, {240, 264})},
       .on_confirm = {HideScreen(Form54), kMarkTechnologySource}},
      {.dialogue = {.id = Form56, .width = 578, .height = 241, .frame = {561, 225},
                    .speaker_at = {56, 16}, .speaker = kTactical, .portrait = TacticalOfficer({56, 56}),
                    .text_box = {152, 56, 369, 129},
                    .text = "Firing on the alien... no effect.   It just absorbed all the energy out of the "
                            "weapons fire.   It's creating a massive burst of ion energy directed straight at "
                            "us.   Our shields won't hold it!!",
                    .button = Confirm(form56::Picture2, {256, 192})},
       .on_confirm = {HideScreen(Form56), ShowScreen(Form21)}},
  };
}

}  // namespace

// Each call returns a view of the same rows. Ion_storm_mission.cpp builds one layout per row, and
// its handlers capture references to the rows' step vectors, so the rows must live as long as any
// handler; the static below gives them the program's lifetime.
std::span<const MissionScreen> MissionScreens() {
  // A function-local static is built on the first call only, and C++ guarantees that single
  // initialisation even if threads race to it; later calls reuse it. It is destroyed only at
  // program exit, so references handed to handlers stay valid until then. Every mission screen
  // changes with BuildScreens, since no other copy of the rows exists.
  static const std::vector<MissionScreen> rows = BuildScreens();
  // Converts the vector to a read-only span over its elements; the rows themselves are not copied.
  return rows;
}

}  // namespace zerathon::comms
