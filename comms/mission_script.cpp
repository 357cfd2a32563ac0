#include "comms/mission_script.h"

#include "campaign/campaign_state.h"

namespace zerathon::comms {
namespace {

using campaign::Credits;
using campaign::ResearchPoints;
using campaign::ShieldStrength;

// Long runs of blanks push the next sentence of a caption onto a new line.
std::string Blanks(std::size_t count) { return std::string(count, ' '); }

DialoguePortrait ScienceOfficer(Point at) { return OfficerPortrait("Picture17", at, "portrait_science"); }
DialoguePortrait TacticalOfficer(Point at) { return OfficerPortrait("Picture13", at, "portrait_tactical"); }
DialoguePortrait CommsOfficer(Point at) { return OfficerPortrait("Picture14", at, "portrait_comms"); }
DialoguePortrait Admiral(Point at) { return OfficerPortrait("Picture1", at, "portrait_admiral"); }

// Confirming a screen that only leads on: hide it, then show the next.
std::vector<MissionStep> LeadOn(ScreenId from, ScreenId to) { return {HideScreen(from), ShowScreen(to)}; }

constexpr std::string_view kScience = "Science Officer:";
constexpr std::string_view kTactical = "Tactical Officer:";
constexpr std::string_view kComms = "Communications Officer:";
constexpr std::string_view kArmada = "Message from Armada:";

std::vector<MissionScreen> BuildScreens() {
  std::vector<MissionScreen> rows;
  rows.push_back({Form36, 528, 217, {513, 201}, {40, 16}, kScience, ScienceOfficer({40, 56}), {136, 56, 369, 105},
                  "Hmm... scans reveal that this is an interstellar lifeform.   It feeds on the energy found in the "
                  "ion storm and is capable of living inside it for protection.",
                  Point{232, 168}, {Add(ShieldStrength, -15), HideScreen(Form36), ShowScreen(Form37)}});
  rows.push_back({Form37, 530, 217, {513, 201}, {40, 16}, kTactical, TacticalOfficer({40, 56}), {136, 56, 369, 105},
                  "   The alien lifeform has attacked us!   It used an immense burst of ion energy in a focused "
                  "torpedo-like structure.   It's extremely similar to Vorrak torpedoes.",
                  Point{232, 168}, LeadOn(Form37, Form38)});
  rows.push_back({Form38, 528, 193, {513, 177}, {40, 16}, kScience, ScienceOfficer({40, 56}), {136, 56, 369, 81},
                  "It's not like a Vorrak torpedo, it is a Vorrak torpedo!   Exactly the same composition, strength, "
                  "and energy output.",
                  Point{232, 144}, LeadOn(Form38, Form39)});
  rows.push_back({Form39, 528, 175, {513, 161}, {40, 16}, kComms, CommsOfficer({40, 48}), {136, 56, 369, 57},
                  "So, could this be where the Vorraks got their torpedo weapons from?",
                  Point{232, 128}, LeadOn(Form39, Form40)});
  rows.push_back({Form40, 528, 219, {513, 201}, {40, 16}, kScience, ScienceOfficer({40, 56}), {136, 56, 369, 105},
                  "Quite possibly, yes.   They could just capture one of the creatures, examine the way it creates "
                  "the torpedo and replicate one.   It's as simple as that.",
                  Point{232, 168}, LeadOn(Form40, Form41)});
  rows.push_back({Form41, 530, 217, {513, 201}, {40, 16}, kTactical, TacticalOfficer({40, 56}), {136, 56, 369, 105},
                  "Well, either way, the lifeform has a very powerful punch.   Our shields have been reduced by 15 "
                  "points and it could attack again at any time.",
                  Point{232, 168}, LeadOn(Form41, Form42)});
  rows.push_back({Form42, 528, 217, {513, 201}, {40, 16}, kComms, CommsOfficer({40, 48}), {136, 56, 369, 97},
                  "Sir... I don't know what I'm hearing through communications... it sounds like an impulse churn.   "
                  "Science, can you make some sense of this?",
                  Point{232, 168}, LeadOn(Form42, Form43)});
  rows.push_back({Form43, 530, 177, {513, 161}, {40, 16}, kScience, ScienceOfficer({40, 56}), {136, 56, 369, 57},
                  "It's a Vorrak Talon dead ahead.   It seems to be guarding the lifeform.",
                  Point{232, 128}, LeadOn(Form43, Form44)});
  rows.push_back({Form44, 528, 217, {513, 201}, {40, 16}, kComms, CommsOfficer({40, 48}), {136, 56, 369, 105},
                  "We are receiving a message from the Vorrak vessel... somehow.   The interference from the "
                  "lifeform should be blocking it.   Putting it onscreen.",
                  Point{232, 168}, LeadOn(Form44, Form45)});
  rows.push_back({Form45, 528, 217, {513, 201}, {40, 16}, "Vorrak Commander:",
                  VorrakCommanderPortrait("Picture14", {40, 48}), {136, 56, 369, 105},
                  "Accord starship, you are in violation of Vorrak space.   Leave now or be destroyed.   And do not "
                  "think about interfering with our devices...",
                  Point{232, 168}, LeadOn(Form45, Form46)});
  rows.push_back({Form46, 578, 361, {561, 345}, {56, 16}, kTactical, TacticalOfficer({56, 56}), {152, 56, 369, 57},
                  "Both vessels easily outgun us.   Course of action, Captain?", std::nullopt, {}});
  rows.push_back({Form47, 528, 369, {513, 353}, {40, 16}, kScience, ScienceOfficer({40, 56}), {136, 56, 369, 249},
                  "Scanning the lifeform now.   It's silicon-based, has a high energy absorbtion rate and can convert "
                  "ion energy into food and it's weapon.   This is strange... it has multiple signal receptors along "
                  "it's exoskeleton.   It is receiving some kind of subspace signal.   The signal is coming from the "
                  "Vorraks.   Its heavily encoded.   Sending it over to communications for decoding.",
                  Point{232, 320}, LeadOn(Form47, Form48)});
  rows.push_back({Form57, 576, 257, {561, 241}, {56, 16}, kScience, ScienceOfficer({56, 56}), {152, 56, 369, 145},
                  "Standard Vorrak Talon.   Slightly larger than normal crew compliment of 16.   But it has a strange "
                  "signal being beamed from it to the alien lifeform.   Its heavily encoded.   Sending it over to "
                  "communications for decoding...",
                  Point{255, 208}, LeadOn(Form57, Form48)});
  rows.push_back({Form48, 530, 243, {513, 225}, {40, 16}, kComms, CommsOfficer({40, 48}), {136, 56, 369, 121},
                  "Decoding the signal now... fascinating!   The Vorrak vessel appears to be transmitting "
                  "instructions to the alien.   I believe we can interrupt the Vorrak instructions and send it our "
                  "own.",
                  Point{232, 192}, LeadOn(Form48, Form50)});
  rows.push_back({Form50, 530, 249, {513, 233}, {40, 16}, kScience, ScienceOfficer({40, 56}), {136, 56, 369, 129},
                  "Taking control of the alien now, sir.   It has ceased it's attack on us." + Blanks(69) +
                      "Sir! The lifeform is attacking the Vorrak ship!",
                  Point{232, 200}, LeadOn(Form50, Form51)});
  rows.push_back({Form51, 576, 193, {561, 177}, {56, 16}, kTactical, TacticalOfficer({56, 56}), {152, 56, 369, 81},
                  "...they're gone.   The Vorrak vessel is destroyed, and with one shot!   That is one powerful "
                  "lifeforce!",
                  Point{255, 144}, LeadOn(Form51, Form52)});
  rows.push_back({Form53, 578, 193, {561, 177}, {56, 16}, kTactical, TacticalOfficer({56, 56}), {152, 56, 369, 81},
                  "Firing on the Vorrak vessel.   It's gone, sir.   It looks like it had taken some residual damage "
                  "from the ion storm.",
                  Point{256, 144}, LeadOn(Form53, Form52)});
  rows.push_back({Form52, 528, 227, {513, 209}, {40, 16}, kScience, ScienceOfficer({40, 56}), {136, 56, 369, 105},
                  "The alien form is retreating inside the ion storm.   I do not suggest we follow it in or disturb "
                  "it.   We should proceed back to Armada to report what happened.",
                  std::nullopt, {}});
  // The two messages from Armada end the mission; both leave the marker on Form59.
  rows.push_back({Form55, 536, 409, {521, 393}, {48, 16}, kArmada, Admiral({48, 56}), {136, 56, 369, 289},
                  " Well done, Admiral.   You have stopped the Vorraks control over the alien lifeform.   Armada "
                  "Research is analyzing the scans you took of the alien and its weapon to see if we can learn about "
                  "it and mabey enhance our own weapons utilizing its technology." +
                      Blanks(65) + "Dismissed." + Blanks(92) + "+500 Credits" + Blanks(35) + "+120 Research Points ",
                  Point{236, 360},
                  {Add(ResearchPoints, 120), Add(Credits, 500), HideScreen(Form55), kMarkTechnologySource}});
  rows.push_back({Form54, 536, 313, {521, 297}, {48, 16}, kArmada, Admiral({48, 56}), {136, 56, 369, 193},
                  " Admiral, your decisions in this situation are disgraceful.   You left the Vorrak ship and the "
                  "lifeform in Sector C4 without further study.   Now I understand you were under the gun a bit, but "
                  "that does not account for you action." +
                      Blanks(53) + "Dismissed.",
                  Point{240, 264}, {HideScreen(Form54), kMarkTechnologySource}});
  rows.push_back({Form56, 578, 241, {561, 225}, {56, 16}, kTactical, TacticalOfficer({56, 56}), {152, 56, 369, 129},
                  "Firing on the alien... no effect.   It just absorbed all the energy out of the weapons fire.   "
                  "It's creating a massive burst of ion energy directed straight at us.   Our shields won't hold it!!",
                  Point{256, 192}, {HideScreen(Form56), ShowScreen(Form21)}});
  return rows;
}

std::vector<MissionChoice> BuildChoices() {
  return {
      {Form46, "Label3", {156, 152, 265, 25}, "Continue to scan the lifeform",
       {Add(ResearchPoints, 30), HideScreen(Form46), ShowScreen(Form47)}},
      {Form46, "Label7", {156, 192, 265, 25}, "Scan the Vorrak Talon",
       {Add(ResearchPoints, 20), HideScreen(Form46), ShowScreen(Form57)}},
      {Form46, "Label4", {148, 232, 281, 25}, "Fire on the Vorrak Talon", {ShowScreen(Form53), HideScreen(Form46)}},
      {Form46, "Label5", {200, 272, 177, 25}, "Fire on the lifeform", {HideScreen(Form46), ShowScreen(Form56)}},
      {Form46, "Label6", {136, 312, 305, 25}, "Retreat into Accord held space",
       {kReturnToA5, HideScreen(Form46), ShowScreen(Form54)}},
      {Form52, "Label3", {176, 176, 185, 25}, "Engage Warp Engines",
       {ShowScreen(Form55), kReturnToA5, HideScreen(Form52)}},
  };
}

}  // namespace

std::span<const MissionScreen> MissionScreens() {
  static const std::vector<MissionScreen> rows = BuildScreens();
  return rows;
}

std::span<const MissionChoice> MissionChoices() {
  static const std::vector<MissionChoice> choices = BuildChoices();
  return choices;
}

}  // namespace zerathon::comms
