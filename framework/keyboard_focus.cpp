/*
 * Derives keyboard targets from a screen's layout: the Tab order, the button showing a given
 * picture, and the focus ring's box and clip. Every index returned is a position in
 * screen.elements.
 */
#include "framework/keyboard_focus.h"

#include "framework/stacking.h"

namespace zerathon {

std::vector<int> FocusOrder(const Screen& screen) {
  std::vector<int> order;
  for (const ElementRef& entry : screen.layout->focus_order) {
    // Entries that name no element of this screen are skipped. The index comes from the element's
    // address within the vector.
    if (const Element* e = screen.Find(entry.element)) order.push_back(static_cast<int>(e - screen.elements.data()));
  }
  // A non-empty focus order in the layout wins over the fallback, even when every one of its
  // entries was skipped.
  if (!screen.layout->focus_order.empty()) return order;
  for (std::size_t i = 0; i < screen.elements.size(); ++i) {
    const ElementDef& def = *screen.elements[i].def;
    if (def.on_click != nullptr && ReceivesClicks(def.kind)) order.push_back(static_cast<int>(i));
  }
  return order;
}

int ButtonShowing(const Screen& screen, std::string_view picture) {
  if (picture.empty()) return -1;
  for (std::size_t i = 0; i < screen.elements.size(); ++i) {
    const ElementDef& def = *screen.elements[i].def;
    if (def.on_click != nullptr && def.picture == picture) return static_cast<int>(i);
  }
  return -1;
}

FocusRing RingAround(const Screen& screen, int element) {
  const Rect& b = screen.elements[static_cast<std::size_t>(element)].def->box;
  // `element` must be a valid index. The box grows by one pixel on each side and is moved by the
  // screen origin: box 10,20 50x30 at origin 100,100 gives 109,119 52x32.
  return FocusRing{Rect{screen.origin.x + b.left - 1, screen.origin.y + b.top - 1, b.width + 2, b.height + 2},
                   screen.Bounds()};
}

}  // namespace zerathon
