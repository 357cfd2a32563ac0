#include "framework/screen_layout.h"

namespace zerathon {

Point PlacementOrigin(const ScreenLayout& layout) {
  switch (layout.placement) {
    case Placement::TopLeft:
      return Point{0, 0};
    case Placement::SystemDefault:
      return kSystemDefaultPosition;
    case Placement::Centred:
      break;
  }
  // Integer division rounds toward zero; screens never exceed the display, so this floors.
  return Point{(kDisplayWidth - layout.width) / 2, (kDisplayHeight - layout.height) / 2};
}

std::string_view ScreenLayout::Keep(std::string text) {
  kept_texts.push_back(std::make_shared<const std::string>(std::move(text)));
  return *kept_texts.back();
}

}  // namespace zerathon
