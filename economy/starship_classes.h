#pragma once
// The starship class table: the three classes the shipyard sells, with their prices,
// starting strengths and plan pictures. Purchase, sale refund and the shipyard's Buy
// labels all read it; it knows nothing of screens beyond the elements it names.
#include <span>
#include <string_view>

#include "framework/element_def.h"

namespace zerathon::economy {

struct ShipClassRow {
  std::string_view name;      // as stored in StarshipClass
  double credit_price;        // charged at purchase, refunded in full at sale
  double research_price;      // charged at purchase, never tested, never refunded
  std::string_view blaster;   // starting BlasterStrength
  std::string_view torpedo;   // starting TorpedoStrength
  std::string_view shield;    // starting ShieldStrength
  ElementRef plan_picture;    // store element copied into StarshipPicture
  ElementRef buy_label;       // the shipyard's "Buy" label under this class
  bool repair_quoted = false;  // the repair yard prepares a quote for this class alone
};

// Left to right as the shipyard shows them: Halcyon, Sentinel, Zenith.
std::span<const ShipClassRow> StarshipClasses();

// The class whose name equals `name` exactly, or nullptr ("None" and any other text).
const ShipClassRow* FindStarshipClass(std::string_view name);

}  // namespace zerathon::economy
