#pragma once
// The ScreenManager owns every screen of a program run: it creates screens on their
// first reference, shows, hides and stacks them, reads and writes element
// properties, routes clicks and typing to elements and handlers, and records the
// end of the program. It knows nothing of windows, drawing or any toolkit.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/double_click.h"
#include "framework/element_def.h"
#include "framework/entry_view.h"
#include "framework/keyboard_focus.h"
#include "framework/screen.h"
#include "framework/screen_catalog.h"
#include "framework/text_edit.h"
#include "framework/text_layout.h"

namespace zerathon {

enum class FocusKey { Tab, ShiftTab, Enter, Space, Escape };

class ScreenManager {
 public:
  explicit ScreenManager(const ScreenCatalog& catalog);
  ScreenManager(const ScreenManager&) = delete;
  ScreenManager& operator=(const ScreenManager&) = delete;

  // Text measurement for the caret and sideways scrolling of text entries. Without
  // it, clicks put the caret at the end and entries never scroll.
  void SetFontMetrics(const FontMetrics* metrics) { metrics_ = metrics; }

  // Screen operations.
  void Show(ScreenId id);
  void Hide(ScreenId id);
  bool IsCreated(ScreenId id) const;
  bool IsVisible(ScreenId id) const;

  // Element properties. Each creates the element's screen, hidden, when it does not
  // exist yet. Naming an element that is not there, or of another kind, throws
  // std::logic_error: that is a programming error that the tests catch.
  const std::string& Caption(ElementRef label);
  void SetCaption(ElementRef label, std::string_view caption);
  Color BackColor(ElementRef label);
  void SetBackColor(ElementRef label, Color colour);
  const std::string& Text(ElementRef entry);
  void SetText(ElementRef entry, std::string_view text);
  const Picture* GetPicture(ElementRef picture_box);
  void SetPicture(ElementRef picture_box, const Picture* picture);
  Color FillColor(ElementRef shape);
  void SetFillColor(ElementRef shape, Color colour);

  // Ends the program: no handler runs afterwards and every screen vanishes.
  void EndProgram();
  bool ProgramEnded() const { return ended_; }

  // Mouse input, at display coordinates. A press brings the screen under it to the
  // front and gives a text entry the focus; the release on the same element clicks it.
  // A press with a time (in milliseconds) may be the second press of a double click,
  // which raises no click; one without never is.
  void PointerPress(Point display, std::optional<std::uint64_t> time_ms = std::nullopt);
  void PointerRelease(Point display);
  void Click(Point display);
  // The element that the last release clicked (pressed and released on it, handler or
  // not), once: taking it clears it, so a release that clicked nothing reports nothing.
  std::optional<ElementRef> TakeClicked() { return std::exchange(clicked_, std::nullopt); }
  // Clicks the centre of an element of a visible screen, as a player would.
  void ClickElement(ElementRef element);

  // Keyboard input, to the focused text entry of the front screen.
  void TypeText(std::string_view utf8);
  void PressEditKey(EditKey key);
  // The keys that work the buttons, on the front screen. Tab and Shift+Tab move the
  // focus along its focus order (MoveFocus) and show the focus ring. Enter and Space
  // press the focused element as a click does, once its ring shows (a key while it
  // is hidden only shows it); Enter in a text entry presses the screen's confirming
  // button, and Escape its cancelling one, where it has them. A pointer press hides
  // the ring again.
  void PressFocusKey(FocusKey key);
  void MoveFocus(FocusKey key);
  // The ring to draw around the focused element of the front screen, while it shows.
  std::optional<FocusRing> FocusRingToDraw() const;
  // The game's stand-in for the window system's task switcher, since all screens share
  // one window: brings the screen just behind the front one forward, or (backwards)
  // sends the front screen behind all others, so a pop-up covered by a full screen
  // can always be reached again.
  void SwitchScreen(bool backwards);

  // The text entry that takes typing now, if any.
  std::optional<ElementRef> FocusedTextEntry() const;

  // For the presentation: visible screens from back to front, a counter that grows
  // with every change, and the part of the display that must be drawn again since
  // the last time it was taken (nothing when no visible screen changed).
  std::vector<const Screen*> VisibleScreens() const;
  const Screen* FindScreen(ScreenId id) const;
  std::uint64_t Revision() const { return revision_; }
  std::optional<Rect> TakeDirtyRegion();

  const ScreenCatalog& Catalog() const { return catalog_; }

 private:
  struct Target {
    ScreenId screen;
    int element = -1;
  };

  Screen& Ensure(ScreenId id);
  Element& Resolve(ElementRef ref, ElementKind kind);
  void BringToFront(Screen& screen);
  Screen* ScreenAt(Point display);
  int ElementAt(const Screen& screen, Point local) const;
  void Focus(Screen& screen, int element);
  // Runs what a click on the element does: notes it as clicked and calls its handler.
  void RunClick(const Screen& screen, int element);
  void ShowFocusRing(bool shown);
  void PlaceCaret(Element& entry, int local_x);
  void KeepCaretVisible(Element& entry);
  EntryView ViewOf(const Element& entry) const;
  // Applies an edit to the focused text entry of the front screen, if there is one.
  template <typename Edit>
  void EditFocusedEntry(Edit edit);
  Screen* FrontScreen();
  const Screen* FrontScreen() const;
  // Records a change to what a screen shows: its area is to be drawn again if it is
  // on the display (or just left it).
  void Changed(const Screen& screen, bool even_if_hidden = false);
  void ChangedAt(ScreenId id) { Changed(*screens_[static_cast<std::size_t>(id.number)]); }
  void ChangedEverywhere();

  const ScreenCatalog& catalog_;
  const FontMetrics* metrics_ = nullptr;
  std::vector<std::unique_ptr<Screen>> screens_;  // by screen number, up to the catalogue's highest
  std::vector<ScreenId> stacking_;  // created screens, back to front
  std::optional<Target> pressed_;
  DoubleClickRule double_click_;
  std::optional<ElementRef> clicked_;
  bool ring_shown_ = false;  // the keyboard moved the focus since the last pointer press
  std::optional<FocusRing> drawn_ring_;  // the ring as of the last TakeDirtyRegion
  bool ended_ = false;
  std::uint64_t revision_ = 1;
  std::optional<Rect> dirty_;
};

}  // namespace zerathon
