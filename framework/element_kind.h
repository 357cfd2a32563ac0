#pragma once
// The kinds of element a layout is made of, and the one table of what each is called:
// the prefix its elements' names take, its name in the layout dump and in errors.
#include <cstddef>
#include <string_view>

namespace zerathon {

enum class ElementKind { Label, PictureBox, TextBox, Shape, Line };

struct ElementKindNames {
  ElementKind kind;
  std::string_view name_prefix;  // an element of the kind is named so, then a number: Picture3
  std::string_view dumped;       // in the layout dump
  std::string_view described;    // in errors: "a picture box"
};

// In the order of ElementKind.
inline constexpr ElementKindNames kElementKinds[] = {
    {ElementKind::Label, "Label", "Label", "a label"},
    {ElementKind::PictureBox, "Picture", "PictureBox", "a picture box"},
    {ElementKind::TextBox, "Text", "TextBox", "a text entry"},
    {ElementKind::Shape, "Shape", "Shape", "a shape"},
    {ElementKind::Line, "Line", "Line", "a line"},
};

constexpr const ElementKindNames& NamesOf(ElementKind kind) { return kElementKinds[static_cast<std::size_t>(kind)]; }

static_assert([] {
  for (std::size_t i = 0; i < std::size(kElementKinds); ++i) {
    if (static_cast<std::size_t>(kElementKinds[i].kind) != i) return false;
  }
  return true;
}());

}  // namespace zerathon
