#pragma once
// The declarative layout of one screen: size, placement, elements, focus order and
// Load handler. A layout never changes; the ScreenManager builds screens from it.
#include <memory>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/element_def.h"
#include "framework/screen_id.h"

namespace zerathon {

// Where a screen goes when it is first shown.
enum class Placement { TopLeft, Centred, SystemDefault };

// Where the window system would put a new window; screens so placed go here.
inline constexpr Point kSystemDefaultPosition{32, 32};

struct ScreenLayout {
  ScreenId id;
  int width = 0;
  int height = 0;
  Placement placement = Placement::Centred;
  std::vector<ElementDef> elements;
  std::vector<ElementRef> focus_order;  // text entries and picture boxes of this screen
  Handler on_load = nullptr;
  bool never_shown = false;  // picture stores and marker screens: Show creates them, hidden
  std::source_location defined_at;  // where it was added to the catalogue, for the layout checks

  // Keeps a text made while the layout is built (a caption formatted from a table)
  // for as long as the layout or any copy of it lives, and returns a view of it.
  std::string_view Keep(std::string text);
  std::vector<std::shared_ptr<const std::string>> kept_texts;  // filled by Keep only
};

// The top-left corner of a screen placed by its mode on the display.
Point PlacementOrigin(const ScreenLayout& layout);

}  // namespace zerathon
