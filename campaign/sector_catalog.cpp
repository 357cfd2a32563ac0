/*
 * Holds the fixed report texts of the eight enterable sectors and the catalogue that ties each
 * code to its texts, picture and shield loss. FindSector scans the catalogue in order.
 * WriteSectorReports and CopySectorPicture then push one entry's texts and picture into the
 * command screen's elements. All data is constexpr with static storage, so the pointers,
 * references and span handed out stay valid for the whole program.
 */
#include "campaign/sector_catalog.h"

#include <array>

#include "campaign/campaign_state.h"
#include "campaign/picture_stores.h"

namespace zerathon::campaign {
namespace {

// Report texts: each begins with three blanks and separates its sentences with three
// blanks; they are shown exactly as written here, spelling included.
constexpr std::string_view kA5Info =
    "   Sector A5 is the Sol system, housing the primary commands of the United Accord of Planets."
    "   Earth contains Armada Command Headquaters, the prestigeous Armada Academy, and multiple research facilities."
    "   In orbit around Mars is the Tharsis Shipyards."
    "   They construct the latest Armada ships quickly and efficiently making the facilities the envy of other races.";
constexpr std::string_view kA5Science =
    "   Detecting multiple shuttles, Accord Starships, and freighters in Earth orbit.";
// The home system and B5 share this line.
constexpr std::string_view kNoHostiles = "   No hostile vessels within range, sir.";
// Ends with three blanks.
constexpr std::string_view kB5Info =
    "   Sector B5 contains the Garian and Pallius star systems."
    "   There are critical research experiment currently underway in those systems involving new technologies."
    "   They also have a supply of special technologies for Starships including armor and adaption systems."
    "   ";
constexpr std::string_view kB5Science =
    "   The research facilities are located on the Garian and Pallius colonies."
    "   A few freighters and a starship are in this sector.";
// Each text is one string_view joined from adjacent literals, so the three-blank separator has to
// open each literal piece; dropping it runs two sentences together.
constexpr std::string_view kC5Info =
    "   Sector C5 contains the Andara, Maridian, and Alpha Major systems."
    "   All uninhabited and uninhabitable."
    "   There are a few small trading outposts in this sector none of which are very remarkable in the terms of items sold."
    "   This sector is extremely close to the Selvani Neutral Zone."
    "   All starships are ordered to be on the lookout for Selvani vessels.";
constexpr std::string_view kC5Science =
    "   I am detecting multiple freighters docked at the many trading posts."
    "   A Selvani ship is at the edge of the border.";
// From C5 onward every sector has its own tactical line; only A5 and B5 fall back on kNoHostiles.
constexpr std::string_view kC5Tactical =
    "   The Selvani vessel does not appear to be hostile at this time but I'll keep my sensors locked onto it.";
constexpr std::string_view kD5Info =
    "   Sector D5 is the Ossian Nebula."
    "   This region of space is threatened by the Selvani Empire."
    "   Automated listening posts have detected heavy Selvani activity along the Neutral Zone."
    "   Selvani ships have been moving around for months now and an invasion is imminent."
    "   If the Selvanis can capture D5, they can mask any attack using the nebula.";
constexpr std::string_view kD5Science =
    "   There are at least 5 Selvani ships within sensor range."
    "   I suggest that we keep the shields up until we leave.";
constexpr std::string_view kD5Tactical =
    "   The Selvani vessels shields are up and their weapons are fully charged."
    "   They could attack us at any time.";
constexpr std::string_view kE5Info =
    "   Sector E5 contains at least 3 small outposts of the Selvani Star Empire."
    "   There names of the systems in this sector are unknown to us."
    "   Our latest intelligence indicates that the Selvanis on the colonized planets are sympathetic to the Accord."
    "   They may wish to join us.";
constexpr std::string_view kE5Science =
    "   There doesn't seem to be any Selvani vessels in the area."
    "   They could be cloaked though...";
constexpr std::string_view kE5Tactical =
    "   I am staying on Yellow Alert while we are in this sector."
    "   We don't want to be surprised with a welcoming party.";
constexpr std::string_view kA4Info =
    "   This, Sector A4, houses the Tevari, Kelnorian, and Quessan races; all of which have expressed great interest in joining the Accord."
    "   They would be a great asset to us and they're different technologies would benefit the entire Accord greatly."
    "   Be careful with communications with the Quessans, as they can sometimes be violent.";
constexpr std::string_view kA4Science =
    "   I am detecting vessels from all 3 races."
    "   Their 3 planets combined population is 20 billion.";
constexpr std::string_view kA4Tactical =
    "   The vessels in this sectors are weak and poorly armed."
    "   They are no threat to us.";
// Ends with one blank.
constexpr std::string_view kB4Info =
    "   Sector B4 contains the once great Brakh Empire."
    "   They disarmed themselves almost completly and have joined the Accord."
    "   They are valued members of the Accord for their strength and technology."
    "   A few other old Brakh colonies are in this sector as well. ";
constexpr std::string_view kB4Science =
    "   The Brakh Homeworld is heavily populated."
    "   The colonies are sparsely populated and archaic.";
constexpr std::string_view kB4Tactical =
    "   There are only a few Brakh freighters in this system."
    "   Poorly armed and defenceless.";
constexpr std::string_view kC4Info =
    "   Sector C4 consists of a gigantic ion storm which scientists say has been in existence for over 40 000 years."
    "   Turbulent swirls of lightning-like energy present an extreme threat to starships who enter the ion storm and starships that are around the anomaly take minor damage to defences in the form of energy shocks.";
// The two points named here are only words; the actual loss is kIonStormShieldLoss in the C4
// entry, so changing one leaves the other out of step.
constexpr std::string_view kC4Science =
    "   We have taken 2 points of damage to our shields."
    "   I suggest we research this phenomenon while were here.";
constexpr std::string_view kC4Tactical =
    "   Captain, Tactical sensors are reading an unknown object off the starboard bow."
    "   I suggest red alert.";

// Shield points the ion storm takes from a ship on every arrival.
constexpr double kIonStormShieldLoss = 2;

// Order matters twice. HomeSector returns the first element, so A5 must stay first. FindSector
// returns the first matching code, so a duplicated code would hide its later entry. Only the C4
// entry carries a non-zero shield loss.
constexpr std::array<SectorEntry, 8> kCatalog{{
    {kHomeSector, kA5Info, kA5Science, kNoHostiles, form18::Picture5, 0},
    {"B5", kB5Info, kB5Science, kNoHostiles, form18::Picture6, 0},
    {"C5", kC5Info, kC5Science, kC5Tactical, form18::Picture10, 0},
    {"D5", kD5Info, kD5Science, kD5Tactical, form18::Picture14, 0},
    {"E5", kE5Info, kE5Science, kE5Tactical, form18::Picture13, 0},
    // A4 shows the same grey planet as D5.
    {"A4", kA4Info, kA4Science, kA4Tactical, form18::Picture14, 0},
    {"B4", kB4Info, kB4Science, kB4Tactical, form18::Picture11, 0},
    // The ion storm's picture lives in the portrait store.
    {"C4", kC4Info, kC4Science, kC4Tactical, form33::Picture8, kIonStormShieldLoss},
}};

}  // namespace

// The span views the static array, so callers may keep it; it always holds eight entries.
std::span<const SectorEntry> SectorCatalog() { return kCatalog; }

// A linear scan that compares the whole text. "C4" finds the ion storm, while "c4", " C4" and "C4
// " return nullptr. Any map code outside the catalogue, such as "A1", also returns nullptr.
const SectorEntry* FindSector(std::string_view code) {
  for (const SectorEntry& entry : kCatalog) {
    if (entry.code == code) return &entry;
  }
  return nullptr;
}

// Relies on A5 being the first catalogue entry rather than searching for kHomeSector.
const SectorEntry& HomeSector() { return kCatalog.front(); }

// Changes only these three captions; CurrentLocation and SectorPicture are set by separate calls.
void WriteSectorReports(ScreenManager& screens, const SectorEntry& entry) {
  screens.SetCaption(SectorInfoText, entry.info);
  screens.SetCaption(ScienceReport, entry.science);
  screens.SetCaption(TacticalReport, entry.tactical);
}

// Copies from the entry's store element, so entries that name the same element receive the same
// picture.
void CopySectorPicture(ScreenManager& screens, const SectorEntry& entry) {
  CopyPicture(screens, entry.picture, SectorPicture);
}

}  // namespace zerathon::campaign
