/*
 * Lays out the small craft shop Form23, where each "Select" label is bound to one row of kCraft.
 * Selecting a craft copies that craft's picture into the cargo picture and its name label's
 * caption into the cargo bay contents. This replaces whatever was there and can be repeated any
 * number of times. The no entry picture hides only Form23.
 */
#include "economy/small_craft_shop.h"

#include <array>
#include <string>

#include "campaign/campaign_state.h"
#include "campaign/game_fonts.h"
#include "campaign/notice_layout.h"

namespace zerathon::economy {
namespace {

// One craft of the shop, left to right: the elements of Form23 it is read from.
struct CraftRow {
  // This label is read when the craft is selected, so its caption at that moment, spelling
  // included, is what goes into the cargo bay.
  ElementRef name_label;
  ElementRef picture;
};

// The order must match the indices the Select labels pass to SelectCraft: 0, 1 and 2 from left to
// right.
constexpr std::array<CraftRow, 3> kCraft{
    CraftRow{form23::Label2, form23::Picture2},  // shuttlepod
    CraftRow{form23::Label3, form23::Picture3},  // personnel shuttle
    CraftRow{form23::Label5, form23::Picture4},  // assault fighter
};

// The shop's own picture and the name label's current caption go into the cargo bay.
void OnSelectCraft(ScreenManager& screens, const CraftRow& craft) {
  // The picture is copied before the name; neither step depends on the other.
  campaign::CopyPicture(screens, craft.picture, campaign::CargoPicture);
  const std::string name = screens.Caption(craft.name_label);
  screens.SetCaption(campaign::CargoBayContents, name);
}

Handler SelectCraft(const CraftRow& craft) {
  // The handler captures `craft` by reference. It is only given elements of the static kCraft
  // array, so the reference outlives the layout.
  return [&craft](ScreenManager& screens) { OnSelectCraft(screens, craft); };
}

ScreenLayout SmallCraftShop() {
  using colors::kBlue;
  using colors::kWhite;
  ScreenLayout s{.id = Form23, .width = 632, .height = 337};
  s.elements = {
      MakeFrame("Shape1", {8, 8, 617, 321}),
      MakeLabel("Label1", {31, 16, 569, 81}, Vorunda(21.75), kWhite,
                "Good day, Admiral.   We have a wide range of shuttle and fighter craft available "
                "today for your cargo bay.   Compliments of Armada HQ.   What would you like?",
                Align::Centre),
      MakePicture(form23::Picture2, {56, 112, 97, 57}, "craft_shuttlepod"),
      MakePicture(form23::Picture3, {248, 112, 113, 65}, "craft_personnel_shuttle"),
      MakePicture(form23::Picture4, {472, 112, 97, 73}, "craft_assault_fighter"),
      MakeLabel(form23::Label2, {48, 192, 105, 25}, Vorunda(21.75), kWhite, "Shuttlepod", Align::Centre),
      MakeLabel(form23::Label3, {248, 192, 113, 49}, Vorunda(21.75), kWhite, "Personnelle Shuttle", Align::Centre),
      MakeLabel(form23::Label5, {416, 192, 201, 57}, Vorunda(21.75), kWhite, "Experimental Assault Fighter",
                Align::Centre),
      MakeLabel(form23::Label4, {72, 256, 57, 25}, Vorunda(20.25), kBlue, "Select", Align::Centre, SelectCraft(kCraft[0])),
      MakeLabel(form23::Label6, {280, 256, 57, 25}, Vorunda(20.25), kBlue, "Select", Align::Centre, SelectCraft(kCraft[1])),
      MakeLabel(form23::Label7, {488, 256, 57, 25}, Vorunda(20.25), kBlue, "Select", Align::Centre, SelectCraft(kCraft[2])),
      MakePicture(form23::Picture1, {280, 288, 65, 33}, "no_entry", Hides(Form23)),
  };
  // The craft pictures and name labels here are the elements that kCraft names, so what a
  // selection copies is exactly what the shop shows.
  return s;
}

}  // namespace

void AddSmallCraftShop(ScreenCatalog& catalog) { catalog.Add(SmallCraftShop()); }

}  // namespace zerathon::economy
