/*
 * Renders catalogue layouts as text lines. DumpLayouts walks the screens in screen-number order,
 * writing a header line for each, then one DumpElement line per element. Quoted escapes text, Hex
 * prints a colour as eight hex digits, and DumpFont adds the family, the pixel height and the
 * weight.
 */
#include "framework/layout_dump.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace zerathon {
namespace {

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    // A quote or backslash gets a backslash before it, so a caption that holds a quote cannot end
    // the quoted text early.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20 || c == 0x7F) {
      // Room for the four characters of \xNN and the terminator.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string Hex(Color c) {
  char text[9];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(c));
  return text;
}

void DumpFont(const FontStyle& font, std::ostream& out) {
  out << " font=" << Quoted(font.family) << ' ' << font.pixel_height << "px w" << font.weight;
}

void DumpElement(const ScreenLayout& layout, const ElementDef& e, std::ostream& out) {
  out << ScreenName(layout.id) << '.' << e.name << ' ' << NamesOf(e.kind).dumped << ' ';
  // A line's box holds its two end points, not a size, so it is printed as one point "to" the
  // other.
  if (e.kind == ElementKind::Line) {
    out << e.box.left << ',' << e.box.top << " to " << e.box.width << ',' << e.box.height << " colour=" << Hex(e.fore);
  } else {
    out << e.box.left << ',' << e.box.top << ' ' << e.box.width << 'x' << e.box.height;
  }
  switch (e.kind) {
    case ElementKind::Label:
      DumpFont(e.font, out);
      out << " fore=" << Hex(e.fore) << " back=" << Hex(e.back) << (e.align == Align::Centre ? " centre" : " left")
          << " caption=" << Quoted(e.text);
      break;
    case ElementKind::TextBox:
      DumpFont(e.font, out);
      out << (e.align == Align::Centre ? " centre" : " left");
      break;
    case ElementKind::PictureBox:
      out << " picture=" << Quoted(e.picture);
      break;
    case ElementKind::Shape:
      out << (e.shape == ShapeStyle::RoundedRectangle ? " rounded" : " square") << " outline=" << Hex(e.fore)
          << " fill=" << (e.filled ? Hex(e.back) : std::string("none"));
      break;
    case ElementKind::Line:
      break;
  }
  if (e.on_click != nullptr) out << " click";
  out << '\n';
}

}  // namespace

void DumpLayouts(const ScreenCatalog& catalog, std::ostream& out) {
  for (const ScreenLayout* layout : catalog.All()) {
    const Point at = PlacementOrigin(*layout);
    out << ScreenName(layout->id) << ' ' << layout->width << 'x' << layout->height << " at " << at.x << ',' << at.y;
    if (layout->never_shown) out << " never-shown";
    if (layout->on_load != nullptr) out << " load";
    // The first entry gets "focus=" and the rest are joined by commas, as in focus=Text1,Text2.
    for (std::size_t i = 0; i < layout->focus_order.size(); ++i) {
      out << (i == 0 ? " focus=" : ",") << layout->focus_order[i].element;
    }
    out << '\n';
    for (const ElementDef& e : layout->elements) DumpElement(*layout, e, out);
  }
}

}  // namespace zerathon
