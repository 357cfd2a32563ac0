#pragma once
// The set of screen layouts the game is made of, one per screen name. It checks
// each layout as it is added and keeps every problem it finds, so that start-up and
// the tests report them all at once, each with the file and line that made it.
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "framework/keyboard_focus.h"
#include "framework/picture.h"
#include "framework/screen_layout.h"

namespace zerathon {

class ScreenCatalog {
 public:
  // `pictures` finds the pictures that layouts name; without it no picture is known.
  explicit ScreenCatalog(PictureLookup pictures = nullptr) : pictures_(pictures) {}
  // Adds a layout and notes its problems (see LayoutProblems); a second layout for a
  // screen already defined is noted and left out.
  void Add(ScreenLayout layout, std::source_location where = std::source_location::current());
  const ScreenLayout* Find(ScreenId id) const;
  // The pictures of the buttons that Enter in a text entry and Escape press on a screen
  // that has them; without them those keys press nothing.
  void SetDialogButtons(DialogButtonPictures pictures) { dialog_buttons_ = pictures; }
  const DialogButtonPictures& DialogButtons() const { return dialog_buttons_; }
  // The picture of that name, or nullptr.
  const Picture* FindPicture(std::string_view name) const { return pictures_ != nullptr ? pictures_(name) : nullptr; }
  // The highest screen number defined; 0 for an empty catalogue.
  int HighestScreenNumber() const { return layouts_.empty() ? 0 : static_cast<int>(layouts_.size()) - 1; }
  std::vector<const ScreenLayout*> All() const;
  // Every problem of every layout added, in the order found; empty when all are sound.
  const std::vector<std::string>& Problems() const { return problems_; }
  // Throws std::logic_error listing every problem, one a line, when there is any.
  void ThrowIfUnsound() const;

 private:
  PictureLookup pictures_ = nullptr;
  DialogButtonPictures dialog_buttons_;
  std::vector<std::unique_ptr<ScreenLayout>> layouts_;  // by screen number
  std::vector<std::string> problems_;
};

// Everything wrong with a layout: duplicate or malformed element names, elements named
// by a reference to another screen, boxes outside the screen (one pixel beyond is
// allowed), pictures that are not in the catalogue `pictures` knows, focus order
// entries of another screen or that name no focusable element, handlers on elements
// that cannot take clicks. Each names the screen or element and the file and line that
// made it, and a reference the line that wrote it. Empty when the layout is sound.
std::vector<std::string> LayoutProblems(const ScreenLayout& layout, PictureLookup pictures);

}  // namespace zerathon
