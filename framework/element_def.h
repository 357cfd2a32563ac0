#pragma once
// The declarative description of one element of a screen layout: kind, name, box,
// font, colours, initial content and click handler. Runtime contents live in Element.
#include <functional>
#include <optional>
#include <source_location>
#include <string_view>

#include "framework/color.h"
#include "framework/element_kind.h"
#include "framework/font.h"
#include "framework/geometry.h"
#include "framework/screen_id.h"

namespace zerathon {

class ScreenManager;

// A click or Load handler. It gets the screen manager it works on; what else it needs
// (the table row it serves, the screen it closes) is bound in when the layout is made,
// so one function serves every row and runs in a test without a window.
using Handler = std::function<void(ScreenManager&)>;

enum class Align { Left, Centre };
enum class ShapeStyle { Rectangle, RoundedRectangle };

// A reference to one element of one screen, as handlers name it: Form5.Label42. It
// remembers where it was written, so a reference to nothing names its file and line.
struct ElementRef {
  ScreenId screen;
  std::string_view element;
  // Where it was written. Kept as file and line rather than a std::source_location,
  // which GCC 12 places in a section it may discard for inline constants.
  const char* written_in = std::source_location::current().file_name();
  unsigned written_on = std::source_location::current().line();
  friend constexpr bool operator==(const ElementRef& a, const ElementRef& b) {
    return a.screen == b.screen && a.element == b.element;
  }
};

// An element's name as a layout table gives it: the reference that code names the
// element by, or a plain name for an element no code refers to. The catalogue checks
// that a reference belongs to the layout it names an element of.
struct ElementName {
  ElementName() = default;
  ElementName(const char* plain) : name(plain) {}
  ElementName(std::string_view plain) : name(plain) {}
  ElementName(const ElementRef& exported) : name(exported.element), ref(exported) {}
  std::string_view name;
  std::optional<ElementRef> ref;  // the reference it came from, if any
};

struct ElementDef {
  ElementKind kind = ElementKind::Label;
  std::string_view name;
  Rect box;              // a line's box holds its end points: (left, top) to (width, height)
  FontStyle font;         // labels and text entries
  Color fore = colors::kWhite;   // label text, shape outline, line colour
  Color back = colors::kBlack;   // label background, shape fill
  Align align = Align::Left;
  ShapeStyle shape = ShapeStyle::Rectangle;
  bool filled = false;           // shapes: solid fill in back
  std::string_view text;         // label caption at creation
  std::string_view picture;      // picture box: picture name at creation, empty for none
  Handler on_click = nullptr;
  std::source_location defined_at;  // where the layout table made it, for the layout checks
  std::optional<ElementRef> named_by;  // the reference the table named it with, checked against its screen
};

// Builders that keep the layout tables short and readable.
inline ElementDef MakeElement(ElementKind kind, const ElementName& name, Rect box,
                                 std::source_location where = std::source_location::current()) {
  ElementDef e;
  e.defined_at = where;
  e.kind = kind;
  e.name = name.name;
  e.named_by = name.ref;
  e.box = box;
  return e;
}

inline ElementDef MakeLabel(const ElementName& name, Rect box, FontStyle font, Color fore,
                                std::string_view text, Align align = Align::Left,
                                Handler on_click = nullptr, std::source_location where = std::source_location::current()) {
  ElementDef e = MakeElement(ElementKind::Label, name, box, where);
  e.font = font;
  e.fore = fore;
  e.text = text;
  e.align = align;
  e.on_click = on_click;
  return e;
}

inline ElementDef MakePicture(const ElementName& name, Rect box, std::string_view picture,
                                  Handler on_click = nullptr, std::source_location where = std::source_location::current()) {
  ElementDef e = MakeElement(ElementKind::PictureBox, name, box, where);
  e.picture = picture;
  e.on_click = on_click;
  return e;
}

inline ElementDef MakeTextEntry(const ElementName& name, Rect box, FontStyle font,
                                    Align align = Align::Left, std::source_location where = std::source_location::current()) {
  ElementDef e = MakeElement(ElementKind::TextBox, name, box, where);
  e.font = font;
  e.align = align;
  return e;
}

// The rounded, unfilled outline that frames every pop-up screen.
inline ElementDef MakeFrame(const ElementName& name, Rect box, Color outline = colors::kBlue,
                               std::source_location where = std::source_location::current()) {
  ElementDef e = MakeElement(ElementKind::Shape, name, box, where);
  e.fore = outline;
  e.shape = ShapeStyle::RoundedRectangle;
  return e;
}

// A square-cornered, unfilled outline, such as the frame of a text entry.
inline ElementDef MakeOutline(const ElementName& name, Rect box, Color outline = colors::kBlue,
                                 std::source_location where = std::source_location::current()) {
  ElementDef e = MakeFrame(name, box, outline, where);
  e.shape = ShapeStyle::Rectangle;
  return e;
}

inline ElementDef MakeFilledRect(const ElementName& name, Rect box, Color outline, Color fill,
                                    std::source_location where = std::source_location::current()) {
  ElementDef e = MakeOutline(name, box, outline, where);
  e.filled = true;
  e.back = fill;
  return e;
}

inline ElementDef MakeLine(const ElementName& name, Point from, Point to,
                               Color colour = colors::kBlue, std::source_location where = std::source_location::current()) {
  ElementDef e = MakeElement(ElementKind::Line, name, Rect{from.x, from.y, to.x, to.y}, where);
  e.fore = colour;
  return e;
}

}  // namespace zerathon
