/*
 * Creates screens lazily from the catalogue's layouts and keeps them in a table indexed by screen
 * number, plus a back-to-front stacking list. It turns pointer and key input into focus changes,
 * text edits and click handlers. Every element getter and setter goes through Resolve, which
 * checks the name and kind against the layout before Ensure creates the screen. Each change bumps
 * revision_ and, for a placed screen that shows, widens dirty_; the presentation drains dirty_
 * with TakeDirtyRegion, together with any move of the focus ring. After EndProgram, Show, Hide and
 * the input methods do nothing.
 */
#include "framework/screen_manager.h"

#include <algorithm>
#include <stdexcept>

#include "framework/grapheme_clusters.h"
#include "framework/source_place.h"
#include "framework/stacking.h"

namespace zerathon {
namespace {

// Element state starts from its definition. Only labels take their text from the layout, since a
// text entry starts empty. e.def points into the layout's element vector, so the layout must
// outlive the screen and keep its elements in place.
Element BuildElement(const ElementDef& def, const ScreenCatalog& catalog) {
  Element e;
  e.def = &def;
  if (def.kind == ElementKind::Label) e.text = std::string(def.text);
  e.back = def.back;
  if (!def.picture.empty()) e.picture = catalog.FindPicture(def.picture);
  return e;
}

}  // namespace

// The table has one slot more than the highest number, so a screen's number indexes it directly.
// For example, a highest number of 12 gives 13 slots; slot 0 stays empty because Ensure rejects
// numbers below 1.
ScreenManager::ScreenManager(const ScreenCatalog& catalog)
    : catalog_(catalog), screens_(static_cast<std::size_t>(catalog.HighestScreenNumber()) + 1) {}

Screen& ScreenManager::Ensure(ScreenId id) {
  if (id.number < 1 || id.number >= static_cast<int>(screens_.size())) {
    throw std::logic_error("no screen " + ScreenName(id));
  }
  auto& slot = screens_[static_cast<std::size_t>(id.number)];
  // A screen that already exists is returned unchanged, so only the first reference builds it and
  // runs its Load handler.
  if (slot) return *slot;
  const ScreenLayout* layout = catalog_.Find(id);
  if (layout == nullptr) throw std::logic_error(ScreenName(id) + " has no layout");
  auto screen = std::make_unique<Screen>();
  screen->layout = layout;
  screen->elements.reserve(layout->elements.size());
  // Elements are built in layout order. Resolve relies on this: an element's index in the layout
  // is its index in screen->elements.
  for (const ElementDef& def : layout->elements) screen->elements.push_back(BuildElement(def, catalog_));
  Screen& created = *screen;
  // The slot is filled before the Load handler runs, so a reference to this screen from inside the
  // handler finds it and does not build it a second time.
  slot = std::move(screen);
  // A new screen joins the top of the stacking list while still hidden. Hidden screens are skipped
  // by hit testing and FrontScreen.
  stacking_.push_back(id);
  // The Load handler runs after the initial values and before the operation that
  // caused the creation; it may refer to this screen, which now exists.
  if (layout->on_load != nullptr) layout->on_load(*this);
  return created;
}

Element& ScreenManager::Resolve(ElementRef ref, ElementKind kind) {
  const ScreenLayout* layout = catalog_.Find(ref.screen);
  if (layout == nullptr) throw std::logic_error(ScreenName(ref.screen) + " has no layout");
  // Check the name against the layout before creating anything, so a bad reference
  // never creates a screen.
  const auto def = std::find_if(layout->elements.begin(), layout->elements.end(),
                                 [&](const ElementDef& e) { return e.name == ref.element; });
  const std::string full =
      ScreenName(ref.screen) + "." + std::string(ref.element) + " (named at " + SourcePlace(ref.written_in, ref.written_on) + ")";
  if (def == layout->elements.end()) throw std::logic_error(full + " does not exist");
  if (def->kind != kind) throw std::logic_error(full + " is not " + std::string(NamesOf(kind).described));
  Screen& screen = Ensure(ref.screen);
  // Resolve creates the screen, hidden, if it does not exist, but only after both checks have
  // passed.
  return screen.elements[static_cast<std::size_t>(def - layout->elements.begin())];
}

void ScreenManager::BringToFront(Screen& screen) {
  auto it = std::find(stacking_.begin(), stacking_.end(), screen.id());
  // A screen that is already frontmost causes neither a redraw nor a revision bump.
  if (it + 1 != stacking_.end()) {
    // The picture changes only where a visible screen lay over this one; hidden screens
    // above it (a closed pop-up) leave nothing to draw again.
    for (auto above = it + 1; above != stacking_.end(); ++above) {
      const Screen& other = *screens_[static_cast<std::size_t>(above->number)];
      // Both screens must show for the overlap to count, and this one must have an origin, or its
      // Bounds would mean nothing.
      if (!other.visible || !screen.visible || !screen.placed) continue;
      const Rect overlap = Intersection(other.Bounds(), screen.Bounds());
      if (overlap.width > 0 && overlap.height > 0) dirty_ = dirty_ ? Union(*dirty_, overlap) : overlap;
    }
    stacking_.erase(it);
    stacking_.push_back(screen.id());
    ++revision_;
  }
}

void ScreenManager::Show(ScreenId id) {
  if (ended_) return;
  Screen& screen = Ensure(id);
  // The picture stores and the marker screen only hold contents; they never appear.
  if (screen.layout->never_shown) return;
  // Placement and the initial focus happen on the first showing only, so a screen that is hidden
  // and shown again keeps its position and focus.
  if (!screen.placed) {
    screen.origin = PlacementOrigin(*screen.layout);
    screen.placed = true;
    // The first focus_order entry that names an element of this screen gets the focus. Entries are
    // matched by element name only.
    for (const ElementRef& first : screen.layout->focus_order) {
      const Element* e = screen.Find(first.element);
      if (e != nullptr) {
        Focus(screen, static_cast<int>(e - screen.elements.data()));
        break;
      }
    }
  }
  screen.visible = true;
  BringToFront(screen);
  Changed(screen);
}

void ScreenManager::Hide(ScreenId id) {
  if (ended_) return;
  Screen& screen = Ensure(id);
  if (screen.visible) {
    screen.visible = false;
    // The area the screen leaves is redrawn, even though it is now hidden. The screen stays in the
    // stacking list, at its place.
    Changed(screen, true);
  }
}

bool ScreenManager::IsCreated(ScreenId id) const { return FindScreen(id) != nullptr; }

bool ScreenManager::IsVisible(ScreenId id) const {
  const Screen* s = FindScreen(id);
  // After the program ends every screen reports hidden, whatever its own flag says.
  return s != nullptr && s->visible && !ended_;
}

const Screen* ScreenManager::FindScreen(ScreenId id) const {
  // Unlike Ensure, this returns null rather than throwing, both for numbers out of range and for
  // screens not yet created.
  if (id.number < 1 || id.number >= static_cast<int>(screens_.size())) return nullptr;
  return screens_[static_cast<std::size_t>(id.number)].get();
}

const std::string& ScreenManager::Caption(ElementRef label) { return Resolve(label, ElementKind::Label).text; }

void ScreenManager::SetCaption(ElementRef label, std::string_view caption) {
  Element& e = Resolve(label, ElementKind::Label);
  // Writing an identical caption leaves the revision and the dirty region untouched.
  if (e.text != caption) {
    e.text = std::string(caption);
    ChangedAt(label.screen);
  }
}

Color ScreenManager::BackColor(ElementRef label) { return Resolve(label, ElementKind::Label).back; }

void ScreenManager::SetBackColor(ElementRef label, Color colour) {
  Resolve(label, ElementKind::Label).back = colour;
  ChangedAt(label.screen);
}

const std::string& ScreenManager::Text(ElementRef entry) { return Resolve(entry, ElementKind::TextBox).text; }

void ScreenManager::SetText(ElementRef entry, std::string_view text) {
  Element& e = Resolve(entry, ElementKind::TextBox);
  e.text = std::string(text);
  // New text puts the caret at its end and resets scrolling, so KeepCaretVisible scrolls from the
  // start until the end shows.
  e.caret = e.text.size();
  e.scroll = {};
  KeepCaretVisible(e);
  ChangedAt(entry.screen);
}

const Picture* ScreenManager::GetPicture(ElementRef picture_box) {
  return Resolve(picture_box, ElementKind::PictureBox).picture;
}

void ScreenManager::SetPicture(ElementRef picture_box, const Picture* picture) {
  Resolve(picture_box, ElementKind::PictureBox).picture = picture;
  ChangedAt(picture_box.screen);
}

Color ScreenManager::FillColor(ElementRef shape) { return Resolve(shape, ElementKind::Shape).back; }

void ScreenManager::SetFillColor(ElementRef shape, Color colour) {
  Resolve(shape, ElementKind::Shape).back = colour;
  ChangedAt(shape.screen);
}

void ScreenManager::EndProgram() {
  ended_ = true;
  // A pointer release after the end finds nothing pressed and so clicks nothing.
  pressed_.reset();
  ChangedEverywhere();
}

Screen* ScreenManager::ScreenAt(Point display) {
  // Walks from front to back, so the frontmost visible screen containing the point wins.
  for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
    Screen& s = *screens_[static_cast<std::size_t>(it->number)];
    if (s.visible && s.Bounds().Contains(display)) return &s;
  }
  return nullptr;
}

int ScreenManager::ElementAt(const Screen& screen, Point local) const {
  // The topmost element under the point, in the order the screen is drawn.
  for (int layer = kStackingLayers - 1; layer >= 0; --layer) {
    for (int i = static_cast<int>(screen.elements.size()) - 1; i >= 0; --i) {
      const ElementDef& def = *screen.elements[static_cast<std::size_t>(i)].def;
      if (StackingLayer(def) == layer && ReceivesClicks(def.kind) && def.box.Contains(local)) return i;
    }
  }
  return -1;
}

void ScreenManager::PointerPress(Point display, std::optional<std::uint64_t> time_ms) {
  // Any earlier press is dropped first, so a press on empty display leaves nothing for the release
  // to click.
  pressed_.reset();
  if (ended_) return;
  ShowFocusRing(false);
  Screen* screen = ScreenAt(display);
  if (screen == nullptr) {
    double_click_.Forget();
    return;
  }
  // The screen comes forward even when the press hits no element.
  BringToFront(*screen);
  const Point local{display.x - screen->origin.x, display.y - screen->origin.y};
  const int index = ElementAt(*screen, local);
  if (index >= 0) {
    Element& e = screen->elements[static_cast<std::size_t>(index)];
    if (e.def->kind == ElementKind::TextBox) {
      Focus(*screen, index);
      // The x offset is taken relative to the entry's box, for PlaceCaret.
      PlaceCaret(e, local.x - e.def->box.left);
      Changed(*screen);
    }
  }
  if (!time_ms) {
    double_click_.Forget();
  } else if (double_click_.IsSecondPress({*time_ms, display, screen->id(), index})) {
    return;
  }
  pressed_ = Target{screen->id(), index};
}

void ScreenManager::PointerRelease(Point display) {
  if (!pressed_ || ended_) return;
  const Target pressed = *pressed_;
  pressed_.reset();
  Screen* screen = ScreenAt(display);
  // A click needs the release on the same screen and over the same element. For example, a press
  // on element 4 followed by a release over element 5, or over empty space, does nothing.
  if (screen == nullptr || screen->id() != pressed.screen || pressed.element < 0) return;
  const Point local{display.x - screen->origin.x, display.y - screen->origin.y};
  if (ElementAt(*screen, local) != pressed.element) return;
  RunClick(*screen, pressed.element);
}

void ScreenManager::RunClick(const Screen& screen, int element) {
  const ElementDef& def = *screen.elements[static_cast<std::size_t>(element)].def;
  // clicked_ is set before the handler runs and is read by TakeClicked, whether or not a handler
  // exists.
  clicked_ = ElementRef{screen.id(), def.name};
  if (def.on_click != nullptr) def.on_click(*this);
}

void ScreenManager::Click(Point display) {
  // No time is passed, so this press never completes a double click.
  PointerPress(display);
  PointerRelease(display);
}

void ScreenManager::ClickElement(ElementRef element) {
  const Screen* screen = FindScreen(element.screen);
  if (screen == nullptr || !screen->visible) {
    throw std::logic_error(ScreenName(element.screen) + " is not visible");
  }
  const Element* e = screen->Find(element.element);
  if (e == nullptr) {
    throw std::logic_error(ScreenName(element.screen) + "." + std::string(element.element) + " (named at " +
                           SourcePlace(element.written_in, element.written_on) + ") does not exist");
  }
  const Rect& b = e->def->box;
  // The point goes through normal hit testing. An element covered by a higher one sends the click
  // there instead. For example, with origin (100,50) and a box at left 10, top 20, width 40,
  // height 11, the click lands at (130,75).
  Click(Point{screen->origin.x + b.left + b.width / 2, screen->origin.y + b.top + b.height / 2});
}

void ScreenManager::Focus(Screen& screen, int element) {
  if (screen.focus == element) return;
  // Only a text entry draws its focus (the caret); the ring is found by TakeDirtyRegion.
  const auto is_entry = [&](int i) {
    return i >= 0 && screen.elements[static_cast<std::size_t>(i)].def->kind == ElementKind::TextBox;
  };
  // A redraw is needed only when a text entry gains or loses its caret. Any other focus move bumps
  // only the revision, and TakeDirtyRegion picks up the ring's move.
  const bool drawn = is_entry(screen.focus) || is_entry(element);
  screen.focus = element;
  if (drawn) {
    Changed(screen);
  } else {
    ++revision_;
  }
}

Screen* ScreenManager::FrontScreen() {
  for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
    Screen& s = *screens_[static_cast<std::size_t>(it->number)];
    if (s.visible) return &s;
  }
  return nullptr;
}

const Screen* ScreenManager::FrontScreen() const {
  // The const overload reuses the non-const search; it changes nothing.
  return const_cast<ScreenManager*>(this)->FrontScreen();
}

std::optional<ElementRef> ScreenManager::FocusedTextEntry() const {
  if (ended_) return std::nullopt;
  const Screen* s = FrontScreen();
  if (s == nullptr || s->focus < 0) return std::nullopt;
  const Element& e = s->elements[static_cast<std::size_t>(s->focus)];
  if (e.def->kind != ElementKind::TextBox) return std::nullopt;
  return ElementRef{s->id(), e.def->name};
}

template <typename Edit>
void ScreenManager::EditFocusedEntry(Edit edit) {
  const auto ref = FocusedTextEntry();
  if (!ref) return;
  Element& e = Resolve(*ref, ElementKind::TextBox);
  // The text is moved out, edited and moved back rather than copied. Resolve finds the existing
  // screen here, because FocusedTextEntry has already found it.
  EditState state{std::move(e.text), e.caret};
  edit(state);
  e.text = std::move(state.text);
  e.caret = state.caret;
  KeepCaretVisible(e);
  ChangedAt(ref->screen);
}

void ScreenManager::TypeText(std::string_view utf8) {
  EditFocusedEntry([&](EditState& state) { InsertText(state, utf8); });
}

void ScreenManager::PressEditKey(EditKey key) {
  EditFocusedEntry([&](EditState& state) { ApplyKey(state, key); });
}

void ScreenManager::MoveFocus(FocusKey key) {
  Screen* s = FrontScreen();
  if (s == nullptr || ended_) return;
  const std::vector<int> order = FocusOrder(*s);
  if (order.empty()) return;
  const int n = static_cast<int>(order.size());
  const auto at = std::find(order.begin(), order.end(), s->focus);
  const bool back = key == FocusKey::ShiftTab;
  // With no focus in the order, Tab starts at the first entry and Shift+Tab at the last.
  int next = back ? n - 1 : 0;
  // Going back adds n-1 instead of subtracting 1, so the modulo never sees a negative value. For
  // example, with n=3 and the focus at position 0, going back gives (0+2)%3=2.
  if (at != order.end()) next = (static_cast<int>(at - order.begin()) + (back ? n - 1 : 1)) % n;
  Focus(*s, order[static_cast<std::size_t>(next)]);
  ShowFocusRing(true);
}

void ScreenManager::PressFocusKey(FocusKey key) {
  Screen* s = FrontScreen();
  if (s == nullptr || ended_) return;
  if (key == FocusKey::Tab || key == FocusKey::ShiftTab) {
    MoveFocus(key);
    return;
  }
  const DialogButtonPictures& buttons = catalog_.DialogButtons();
  int target = -1;
  if (key == FocusKey::Escape) {
    target = ButtonShowing(*s, buttons.cancel);
  } else if (s->focus < 0) {
    return;
  } else if (s->elements[static_cast<std::size_t>(s->focus)].def->kind == ElementKind::TextBox) {
    // Space is typed; Enter ends the typing as the screen's check-mark would.
    if (key == FocusKey::Enter) target = ButtonShowing(*s, buttons.confirm);
  } else if (!ring_shown_) {
    ShowFocusRing(true);  // the player sees what the key would press before it does
  } else {
    // The element under the ring receives the click itself, even if it is a label or a picture
    // box.
    target = s->focus;
  }
  if (target < 0) return;
  // A key's press is no half of a double click.
  pressed_.reset();
  double_click_.Forget();
  RunClick(*s, target);
}

std::optional<FocusRing> ScreenManager::FocusRingToDraw() const {
  const Screen* s = FrontScreen();
  if (!ring_shown_ || ended_ || s == nullptr || s->focus < 0) return std::nullopt;
  return RingAround(*s, s->focus);
}

void ScreenManager::ShowFocusRing(bool shown) {
  if (ring_shown_ == shown) return;
  ring_shown_ = shown;
  // No area is marked here. TakeDirtyRegion compares the ring with the one last drawn.
  ++revision_;  // TakeDirtyRegion finds where the ring was and is
}

void ScreenManager::SwitchScreen(bool backwards) {
  if (ended_) return;
  std::vector<ScreenId> visible;
  for (ScreenId id : stacking_) {
    // FindScreen is never null here, because the stacking list holds only created screens.
    if (FindScreen(id)->visible) visible.push_back(id);
  }
  if (visible.size() < 2) return;
  if (!backwards) {
    // Raises the second visible screen from the front. For example, with visible screens [A,B,C]
    // the order becomes [A,C,B], so repeated forward switches alternate between the top two
    // screens.
    BringToFront(*screens_[static_cast<std::size_t>(visible[visible.size() - 2].number)]);
    return;
  }
  const ScreenId front = visible.back();
  stacking_.erase(std::find(stacking_.begin(), stacking_.end(), front));
  // The front screen goes below every screen, hidden ones too, so repeated backward switches cycle
  // through all of them. For example, [A,B,C] becomes [C,A,B] and then [B,C,A].
  stacking_.insert(stacking_.begin(), front);
  ChangedAt(front);
}

void ScreenManager::PlaceCaret(Element& entry, int local_x) {
  if (metrics_ == nullptr) {
    // Without metrics there is no way to map x to a byte, so the caret goes to the end.
    entry.caret = entry.text.size();
    return;
  }
  // A click inside a flag or a joined emoji puts the caret before it, never inside.
  entry.caret = ClusterStart(entry.text, ViewOf(entry).CaretAt(entry.scroll, local_x));
  KeepCaretVisible(entry);
}

void ScreenManager::KeepCaretVisible(Element& entry) {
  if (metrics_ == nullptr) return;
  entry.scroll = ViewOf(entry).KeepCaretVisible(entry.scroll, entry.caret);
}

EntryView ScreenManager::ViewOf(const Element& entry) const {
  // The view measures the entry's text in its font, within the room EntryTextRoom allows for the
  // box width.
  return EntryView(*metrics_, entry.def->font, entry.text, EntryTextRoom(entry.def->box.width));
}

void ScreenManager::Changed(const Screen& screen, bool even_if_hidden) {
  // The revision grows even when no area is marked, so watchers of Revision see changes to hidden
  // screens too.
  ++revision_;
  if (!screen.placed || (!screen.visible && !even_if_hidden)) return;
  dirty_ = dirty_ ? Union(*dirty_, screen.Bounds()) : screen.Bounds();
}

void ScreenManager::ChangedEverywhere() {
  ++revision_;
  dirty_ = kDisplay;
}

std::optional<Rect> ScreenManager::TakeDirtyRegion() {
  // The ring moves with the focus, the front screen and its showing: both where it was
  // last drawn and where it is now are drawn again.
  const std::optional<FocusRing> ring = FocusRingToDraw();
  if (ring != drawn_ring_) {
    // Both the old and the new ring areas, each clipped by its own clip rectangle, join the
    // region. An absent or empty ring adds nothing.
    for (const std::optional<FocusRing>& r : {drawn_ring_, ring}) {
      const Rect area = r ? Intersection(r->box, r->clip) : Rect{};
      if (area.width > 0 && area.height > 0) dirty_ = dirty_ ? Union(*dirty_, area) : area;
    }
    drawn_ring_ = ring;
  }
  std::optional<Rect> region = dirty_;
  // Taking the region clears it, so a second call with no change in between returns nothing.
  dirty_.reset();
  if (region) region = Intersection(*region, kDisplay);
  return region;
}

std::vector<const Screen*> ScreenManager::VisibleScreens() const {
  std::vector<const Screen*> out;
  // Ended programs show no screens, whatever their flags say.
  if (ended_) return out;
  for (ScreenId id : stacking_) {
    const Screen* s = FindScreen(id);
    if (s->visible) out.push_back(s);
  }
  return out;
}

}  // namespace zerathon
