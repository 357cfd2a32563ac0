/*
 * Speaks to the X window manager through its desktop conventions: root and window properties read,
 * and client messages sent to the root. Every call begins with Find, so for a window that is not
 * on X11 each gives an empty result or does nothing. RequestFrame waits briefly for the manager's
 * answer; the rest only send or read and return.
 */
#include "app/sdl/x11_window_manager.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include <algorithm>
#include <vector>

namespace zerathon::sdl::x11 {

namespace {

// How long the window manager may take to say what frame it puts around a window.
constexpr Uint32 kFrameAnswerMs = 200;

// The window's X connection, its X window and the root of the display's default screen, where
// messages to the manager go.
struct XWindow {
  Display* display;
  Window window;
  Window root;
};

std::optional<XWindow> Find(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return XWindow{info.info.x11.display, info.info.x11.window, DefaultRootWindow(info.info.x11.display)};
}

// With False the atom is made on the server if it does not exist yet, so a name is never missing.
Atom Named(Display* display, const char* name) { return XInternAtom(display, name, False); }

// A property of 32-bit items, or nothing when it is not there.
std::vector<long> Property(Display* display, Window window, Atom property, Atom type) {
  Atom got_type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::vector<long> items;
  // At most 1024 items are read from the start; anything beyond is dropped.
  if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &got_type, &format, &count, &after, &data) ==
          Success &&
      data != nullptr) {
    // A property of another type or item size counts as absent; Xlib hands 32-bit items to the
    // client as longs.
    if (got_type == type && format == 32) {
      const long* values = reinterpret_cast<const long*>(data);
      items.assign(values, values + count);
    }
    XFree(data);
  }
  return items;
}

bool Holds(const std::vector<long>& items, Atom atom) {
  return std::find(items.begin(), items.end(), static_cast<long>(atom)) != items.end();
}

// The manager listens on the root for substructure redirect, so the event goes there; flushed so
// it leaves now rather than with later requests.
void SendToManager(const XWindow& x, Atom message, long a, long b, long c, long d) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = x.window;
  event.xclient.message_type = message;
  event.xclient.format = 32;
  event.xclient.data.l[0] = a;
  event.xclient.data.l[1] = b;
  event.xclient.data.l[2] = c;
  event.xclient.data.l[3] = d;
  XSendEvent(x.display, x.root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(x.display);
}

}  // namespace

std::optional<bool> HasWindowManager(SDL_Window* window) {
  const std::optional<XWindow> x = Find(window);
  if (!x) return std::nullopt;
  // The manager names a window of its own on the root, which names itself again.
  const Atom check = Named(x->display, "_NET_SUPPORTING_WM_CHECK");
  const std::vector<long> named = Property(x->display, x->root, check, XA_WINDOW);
  // A root naming no check window means no conforming manager runs.
  if (named.empty()) return false;
  // The named window may be gone, left by a manager that quit; the error its lookup raises is
  // swallowed instead of reaching Xlib's default handler, which ends the program.
  XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  const std::vector<long> again = Property(x->display, static_cast<Window>(named.front()), check, XA_WINDOW);
  // Synced before the handler is put back, so any error arrives while it is silenced.
  XSync(x->display, False);
  XSetErrorHandler(previous);
  // A stale property names a window that no longer names itself, which counts as no manager.
  return !again.empty() && again.front() == named.front();
}

FrameBorders RequestFrame(SDL_Window* window) {
  const std::optional<XWindow> x = Find(window);
  if (!x) return {};
  const Atom supported = Named(x->display, "_NET_SUPPORTED");
  const Atom request = Named(x->display, "_NET_REQUEST_FRAME_EXTENTS");
  // Only a manager that lists the request in its supported atoms is asked; others give empty
  // borders.
  if (!Holds(Property(x->display, x->root, supported, XA_ATOM), request)) return {};
  const Atom extents = Named(x->display, "_NET_FRAME_EXTENTS");
  SendToManager(*x, request, 0, 0, 0, 0);
  // The answer is polled every 2 ms for up to 200 ms; a manager that has not set the extents by
  // then gives empty borders.
  const Uint32 deadline = SDL_GetTicks() + kFrameAnswerMs;
  while (true) {
    const std::vector<long> frame = Property(x->display, x->window, extents, XA_CARDINAL);
    if (frame.size() == 4) {
      // The property lists left, right, top, bottom.
      return FrameBorders{static_cast<int>(frame[0]), static_cast<int>(frame[2]), static_cast<int>(frame[1]),
                          static_cast<int>(frame[3])};
    }
    // SDL_TICKS_PASSED stays right when the 32-bit tick count wraps.
    if (SDL_TICKS_PASSED(SDL_GetTicks(), deadline)) return {};
    SDL_Delay(2);
  }
}

void PlaceUnshownFrame(SDL_Window* window, Point frame_position) {
  const std::optional<XWindow> x = Find(window);
  if (!x) return;
  // Moved through Xlib, not SDL, for a window not yet shown.
  XMoveWindow(x->display, x->window, frame_position.x, frame_position.y);
  XFlush(x->display);
}

std::optional<ManagerState> ReadState(SDL_Window* window) {
  const std::optional<XWindow> x = Find(window);
  if (!x) return std::nullopt;
  const std::vector<long> state = Property(x->display, x->window, Named(x->display, "_NET_WM_STATE"), XA_ATOM);
  // Maximised only when both the vertical and horizontal states are held; a window maximised one
  // way counts as not. A window with no state property is neither.
  return ManagerState{Holds(state, Named(x->display, "_NET_WM_STATE_FULLSCREEN")),
                      Holds(state, Named(x->display, "_NET_WM_STATE_MAXIMIZED_VERT")) &&
                          Holds(state, Named(x->display, "_NET_WM_STATE_MAXIMIZED_HORZ"))};
}

void MarkFullscreen(SDL_Window* window) {
  const std::optional<XWindow> x = Find(window);
  if (!x) return;
  // Added to what SDL wrote there (maximised), which stays.
  const Atom fullscreen = Named(x->display, "_NET_WM_STATE_FULLSCREEN");
  // Written straight to the property, which the conventions allow before the window is mapped;
  // once shown, the state changes through AskFullscreen instead.
  XChangeProperty(x->display, x->window, Named(x->display, "_NET_WM_STATE"), XA_ATOM, 32, PropModeAppend,
                  reinterpret_cast<const unsigned char*>(&fullscreen), 1);
  XFlush(x->display);
}

void AskFullscreen(SDL_Window* window, bool on) {
  const std::optional<XWindow> x = Find(window);
  if (!x) return;
  // 1 and 0 add and remove the state; the last item says a program asks, not a pager.
  SendToManager(*x, Named(x->display, "_NET_WM_STATE"), on ? 1 : 0,
                static_cast<long>(Named(x->display, "_NET_WM_STATE_FULLSCREEN")), 0, 1);
}

}  // namespace zerathon::sdl::x11
