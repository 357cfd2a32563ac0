#pragma once
// The campaign the starship tests play in: started through the title and setup screens
// as a player starts it, with the clicks and checks the movement and economy tests share.
#include <string>
#include <string_view>
#include <vector>

#include "campaign/campaign_state.h"
#include "campaign/command_screen.h"
#include "economy/shipyard.h"
#include "economy/starship_sale.h"
#include "tests/support/test_game.h"

namespace zerathon::testing {

class StarshipCampaign : public TestGame {
 protected:
  // New Game, a name and the starting credits, then the Accord.
  void StartCampaign(std::string_view credits = "5000") {
    StartNewCampaign("Kirrin", credits);
  }

  void Buy(ElementRef buy_label) {
    Click(campaign::StarshipButton);
    Click(buy_label);
  }

  void Sell() {
    Click(campaign::StarshipButton);
    Click(economy::ConfirmSaleButton);
  }

  void Set(ElementRef field, std::string_view text) { screens.SetCaption(field, text); }
  const std::string& Field(ElementRef field) { return screens.Caption(field); }

  // The name of the picture a picture field shows, or "" for none.
  std::string PictureName(ElementRef field) {
    const Picture* picture = screens.GetPicture(field);
    return picture == nullptr ? "" : std::string(picture->name);
  }

  // Every campaign field, pictures by name: for checks that an operation changed nothing.
  std::vector<std::string> CampaignFields() {
    std::vector<std::string> fields;
    for (ElementRef text : {campaign::PlayerName, campaign::Credits, campaign::StarshipClass,
                            campaign::BlasterStrength, campaign::TorpedoStrength, campaign::ShieldStrength,
                            campaign::CurrentLocation, campaign::ResearchPoints, campaign::CargoBayContents,
                            campaign::SectorInfoText, campaign::ScienceReport, campaign::TacticalReport}) {
      fields.push_back(Field(text));
    }
    for (ElementRef picture : {campaign::StarshipPicture, campaign::SectorPicture, campaign::CargoPicture}) {
      fields.push_back(PictureName(picture));
    }
    return fields;
  }
};

}  // namespace zerathon::testing
