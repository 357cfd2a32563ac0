#pragma once
// A created screen and its elements with their current contents. Built from a
// ScreenLayout by the ScreenManager, which is the only one that changes it.
#include <cstddef>
#include <string>
#include <vector>

#include "framework/element_def.h"
#include "framework/picture.h"
#include "framework/entry_view.h"
#include "framework/screen_layout.h"

namespace zerathon {


struct Element {
  const ElementDef* def = nullptr;
  std::string text;                 // a label's Caption or a text entry's Text
  Color back = colors::kBlack;      // a label's BackColor or a shape's FillColor
  const Picture* picture = nullptr;  // a picture box's Picture; nullptr for none
  std::size_t caret = 0;            // text entries: byte offset of the caret
  EntryScroll scroll;               // text entries: how far the text is scrolled sideways
};

struct Screen {
  const ScreenLayout* layout = nullptr;
  std::vector<Element> elements;
  bool visible = false;
  bool placed = false;  // placed on its first Show and kept there
  Point origin;
  int focus = -1;  // index of the element with the keyboard focus, or -1

  ScreenId id() const { return layout->id; }
  Rect Bounds() const { return Rect{origin.x, origin.y, layout->width, layout->height}; }
  const Element* Find(std::string_view name) const;
  Element* Find(std::string_view name);
};

}  // namespace zerathon
