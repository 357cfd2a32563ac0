#include "framework/screen_catalog.h"

#include <set>

#include "assets/picture_catalog.h"
#include <stdexcept>

namespace zerathon {
namespace {

std::string_view ExpectedPrefix(ElementKind kind) {
  switch (kind) {
    case ElementKind::Label:
      return "Label";
    case ElementKind::PictureBox:
      return "Picture";
    case ElementKind::TextBox:
      return "Text";
    case ElementKind::Shape:
      return "Shape";
    case ElementKind::Line:
      return "Line";
  }
  return "";
}

bool IsNumberedName(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return false;
  for (char c : name.substr(prefix.size())) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool Focusable(ElementKind kind) {
  return kind == ElementKind::TextBox || kind == ElementKind::PictureBox;
}

}  // namespace

std::vector<std::string> LayoutProblems(const ScreenLayout& layout) {
  std::vector<std::string> problems;
  const std::string screen = ScreenName(layout.id);
  auto problem = [&](const std::string& what) { problems.push_back(screen + ": " + what); };

  if (layout.id.number < 1 || layout.id.number > kScreenCount) problem("no such screen number");
  if (layout.width <= 0 || layout.height <= 0 || layout.width > kDisplayWidth ||
      layout.height > kDisplayHeight) {
    problem("size outside the display");
  }
  std::set<std::string_view> names;
  for (const ElementDef& e : layout.elements) {
    const std::string name(e.name);
    if (!IsNumberedName(e.name, ExpectedPrefix(e.kind))) problem(name + " is not named by its kind");
    if (!names.insert(e.name).second) problem(name + " is defined twice");
    if (e.kind == ElementKind::Line) {
      const Rect& b = e.box;  // end points
      for (Point p : {Point{b.left, b.top}, Point{b.width, b.height}}) {
        if (p.x < 0 || p.y < 0 || p.x > layout.width || p.y > layout.height) {
          problem(name + " ends outside the screen");
        }
      }
    } else if (e.box.width <= 0 || e.box.height <= 0 || e.box.left < 0 || e.box.top < 0 ||
               e.box.Right() > layout.width + 1 || e.box.Bottom() > layout.height + 1) {
      problem(name + " lies outside the screen");
    }
    if (!e.picture.empty() && assets::FindPicture(e.picture) == nullptr) {
      problem(name + " shows an unknown picture " + std::string(e.picture));
    }
    if (!e.picture.empty() && e.kind != ElementKind::PictureBox) problem(name + " cannot hold a picture");
    if (e.on_click != nullptr && e.kind != ElementKind::Label && e.kind != ElementKind::PictureBox) {
      problem(name + " cannot take clicks");
    }
    if ((e.kind == ElementKind::Label || e.kind == ElementKind::TextBox) && e.font.pixel_height <= 0) {
      problem(name + " has no font size");
    }
  }
  for (std::string_view f : layout.focus_order) {
    bool found = false;
    for (const ElementDef& e : layout.elements) {
      if (e.name == f) found = Focusable(e.kind);
    }
    if (!found) problem("focus order names " + std::string(f) + ", which cannot take the focus");
  }
  return problems;
}

void ScreenCatalog::Add(ScreenLayout layout) {
  const std::vector<std::string> problems = LayoutProblems(layout);
  if (!problems.empty()) throw std::logic_error(problems.front());
  auto& slot = layouts_[static_cast<std::size_t>(layout.id.number)];
  if (slot) throw std::logic_error(ScreenName(layout.id) + " is defined twice");
  slot = std::make_unique<ScreenLayout>(std::move(layout));
}

const ScreenLayout* ScreenCatalog::Find(ScreenId id) const {
  if (id.number < 1 || id.number > kScreenCount) return nullptr;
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
