#pragma once
// The campaign fields: each is the content of one element of the command screen
// Form5, so the command screen is the campaign's only store. This header names the
// fields and offers the few operations every subsystem uses on them.
#include <optional>
#include <string>
#include <string_view>

#include "campaign/linked_screens.h"
#include "framework/screen_manager.h"

namespace zerathon {

// The command screen, which holds the campaign.
inline constexpr ScreenId Form5{5};

}  // namespace zerathon

namespace zerathon::campaign {

// Text fields (label captions of Form5).
inline constexpr ElementRef PlayerName{Form5, "Label41"};
inline constexpr ElementRef Credits{Form5, "Label42"};
inline constexpr ElementRef StarshipClass{Form5, "Label43"};
inline constexpr ElementRef BlasterStrength{Form5, "Label45"};
inline constexpr ElementRef TorpedoStrength{Form5, "Label48"};
inline constexpr ElementRef ShieldStrength{Form5, "Label4"};
inline constexpr ElementRef CurrentLocation{Form5, "Label55"};
inline constexpr ElementRef ResearchPoints{Form5, "Label67"};
inline constexpr ElementRef CargoBayContents{Form5, "Label69"};
inline constexpr ElementRef SectorInfoText{Form5, "Label32"};
inline constexpr ElementRef ScienceReport{Form5, "Label53"};
inline constexpr ElementRef TacticalReport{Form5, "Label56"};
// Picture fields (picture boxes of Form5).
inline constexpr ElementRef StarshipPicture{Form5, "Picture2"};
inline constexpr ElementRef SectorPicture{Form5, "Picture3"};
inline constexpr ElementRef CargoPicture{Form5, "Picture4"};

// The commander setup's entries (Form3): the campaign start reads them and the reset
// empties them.
inline constexpr ElementRef kNameEntry{Form3, "Text1"};
inline constexpr ElementRef kCreditsEntry{Form3, "Text2"};

// Markers of absent values, compared whole and case-sensitively.
inline constexpr std::string_view kNoStarship = "None";
inline constexpr std::string_view kNotAvailable = "N/A";
inline constexpr std::string_view kEmptyCargoBay = "Nothing";

// Reads a numeric field; no number when it holds a marker or other text.
std::optional<double> ReadNumber(ScreenManager& screens, ElementRef field);

// field <- field + delta, written back as text. When the field holds no number, or
// the sum is beyond the double range, the field is left as it is and false returned.
bool AddToNumber(ScreenManager& screens, ElementRef field, double delta);

// Copies the picture held by a store element into a campaign picture field; the
// store keeps its picture. Copying from an element without a picture clears the field.
void CopyPicture(ScreenManager& screens, ElementRef from_store, ElementRef to_field);

// Ends the campaign: the reset values back into the fields, the setup entries
// emptied, the command screen hidden and the title screen shown.
void ResetCampaign(ScreenManager& screens);

}  // namespace zerathon::campaign
