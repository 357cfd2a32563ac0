/*
 * Finds a screen's element by its layout name, with an overload for a mutable screen.
 */
#include "framework/screen.h"

namespace zerathon {

// Linear search; when two elements share a name, the first wins.
const Element* Screen::Find(std::string_view name) const {
  for (const Element& e : elements) {
    if (e.def->name == name) return &e;
  }
  return nullptr;
}

Element* Screen::Find(std::string_view name) {
  return const_cast<Element*>(static_cast<const Screen*>(this)->Find(name));
}

}  // namespace zerathon
