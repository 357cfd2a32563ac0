/*
 * Checks screen layouts and stores them by screen number. Add records every problem that
 * LayoutProblems finds, then keeps the layout unless its number is below 1 or already taken. A
 * layout with problems is still stored, and ThrowIfUnsound reports the problems later. Find and
 * All read the number-indexed slots, which may have gaps.
 */
#include "framework/screen_catalog.h"

#include <set>
#include <stdexcept>
#include <string_view>

#include "framework/source_place.h"

namespace zerathon {
namespace {

// True only for the prefix followed by one or more digits: with prefix Label, Label12 passes, but
// Label and Label1a do not.
bool IsNumberedName(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return false;
  for (char c : name.substr(prefix.size())) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// A reference as the problems name it: Form20.Label11 (economy/refit.h:24).
std::string RefName(const ElementRef& ref) {
  return ScreenName(ref.screen) + "." + std::string(ref.element) + " (" + SourcePlace(ref.written_in, ref.written_on) +
         ")";
}

// Only text boxes and picture boxes may appear in a layout's focus order.
bool Focusable(ElementKind kind) {
  return kind == ElementKind::TextBox || kind == ElementKind::PictureBox;
}

}  // namespace

std::vector<std::string> LayoutProblems(const ScreenLayout& layout, PictureLookup pictures) {
  std::vector<std::string> problems;
  const std::string screen = ScreenName(layout.id);
  auto problem = [&](const std::string& what) {
    problems.push_back(screen + " (" + SourcePlace(layout.defined_at) + "): " + what);
  };
  auto element_problem = [&](const ElementDef& e, const std::string& what) {
    problems.push_back(screen + "." + std::string(e.name) + " (" + SourcePlace(e.defined_at) + "): " + what);
  };

  if (layout.id.number < 1) problem("no such screen number");
  if (layout.width <= 0 || layout.height <= 0 || layout.width > kDisplayWidth ||
      layout.height > kDisplayHeight) {
    problem("size outside the display");
  }
  std::set<std::string_view> names;
  for (const ElementDef& e : layout.elements) {
    if (!IsNumberedName(e.name, NamesOf(e.kind).name_prefix)) element_problem(e, "is not named by its kind");
    // Inserting a name already in the set fails, so every later duplicate is reported.
    if (!names.insert(e.name).second) element_problem(e, "is defined twice");
    if (e.named_by && e.named_by->screen != layout.id) element_problem(e, "is named by " + RefName(*e.named_by));
    if (e.kind == ElementKind::Line) {
      // For a line, left,top and width,height are its end points, and each may lie anywhere from 0
      // up to the screen's width and height inclusive.
      const Rect& b = e.box;  // end points
      for (Point p : {Point{b.left, b.top}, Point{b.width, b.height}}) {
        if (p.x < 0 || p.y < 0 || p.x > layout.width || p.y > layout.height) {
          element_problem(e, "ends outside the screen");
        }
      }
    } else if (e.box.width <= 0 || e.box.height <= 0 || e.box.left < 0 || e.box.top < 0 ||
               e.box.Right() > layout.width + 1 || e.box.Bottom() > layout.height + 1) {
      // Other boxes may reach one pixel past the right or bottom edge: a 100-wide screen accepts
      // left 0 with width 101.
      element_problem(e, "lies outside the screen");
    }
    // With no lookup, every picture a layout names counts as unknown.
    if (!e.picture.empty() && (pictures == nullptr || pictures(e.picture) == nullptr)) {
      element_problem(e, "shows an unknown picture " + std::string(e.picture));
    }
    if (!e.picture.empty() && e.kind != ElementKind::PictureBox) element_problem(e, "cannot hold a picture");
    if (e.on_click != nullptr && e.kind != ElementKind::Label && e.kind != ElementKind::PictureBox) {
      element_problem(e, "cannot take clicks");
    }
    if ((e.kind == ElementKind::Label || e.kind == ElementKind::TextBox) && e.font.pixel_height <= 0) {
      element_problem(e, "has no font size");
    }
  }
  for (const ElementRef& f : layout.focus_order) {
    bool found = false;
    for (const ElementDef& e : layout.elements) {
      // A later element with the same name overwrites the result, and a name that matches nothing
      // leaves found false.
      if (e.name == f.element) found = Focusable(e.kind);
    }
    if (f.screen != layout.id) {
      problem("focus order names " + RefName(f) + " of another screen");
    } else if (!found) {
      problem("focus order names " + RefName(f) + ", which cannot take the focus");
    }
  }
  return problems;
}

void ScreenCatalog::Add(ScreenLayout layout, std::source_location where) {
  layout.defined_at = where;
  for (std::string& problem : LayoutProblems(layout, pictures_)) problems_.push_back(std::move(problem));
  // The problems are kept even when the layout cannot be stored; numbers below 1 have no slot.
  if (layout.id.number < 1) return;
  // The slots grow to number + 1 so that each index equals its screen number; slot 0 stays empty.
  if (static_cast<std::size_t>(layout.id.number) >= layouts_.size()) layouts_.resize(layout.id.number + 1);
  auto& slot = layouts_[static_cast<std::size_t>(layout.id.number)];
  // The first definition wins, and the message gives the places of both definitions.
  if (slot) {
    problems_.push_back(ScreenName(layout.id) + " (" + SourcePlace(where) + "): is defined twice, first at " +
                        SourcePlace(slot->defined_at));
    return;
  }
  slot = std::make_unique<ScreenLayout>(std::move(layout));
}

void ScreenCatalog::ThrowIfUnsound() const {
  if (problems_.empty()) return;
  std::string all = "the screen layouts have problems:";
  for (const std::string& problem : problems_) all += "\n  " + problem;
  throw std::logic_error(all);
}

const ScreenLayout* ScreenCatalog::Find(ScreenId id) const {
  // A number within range can still hit an empty slot, which gives nullptr.
  if (id.number < 1 || id.number > HighestScreenNumber()) return nullptr;
  return layouts_[static_cast<std::size_t>(id.number)].get();
}

std::vector<const ScreenLayout*> ScreenCatalog::All() const {
  std::vector<const ScreenLayout*> out;
  for (const auto& l : layouts_) {
    if (l) out.push_back(l.get());
  }
  return out;
}

}  // namespace zerathon
