#include "app/sdl/x11_shm_target.h"

#include <SDL_syswm.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "app/sdl/bench_probe.h"
#include "app/sdl/canvas_growth.h"

namespace zerathon::sdl {

namespace {

// Set by the X error handler while a segment is being attached.
bool attach_failed = false;
int NoteAttachError(Display*, XErrorEvent*) {
  attach_failed = true;
  return 0;
}

class X11ShmTarget : public DrawingTarget {
 public:
  X11ShmTarget(SDL_Window* window, Display* display, Window x_window, Visual* visual, int depth, Uint32 format)
      : window_(window), display_(display), x_window_(x_window), visual_(visual), depth_(depth), format_(format) {
    gc_ = XCreateGC(display_, x_window_, 0, nullptr);
    probe::PresentationPath("x11-shm");
  }
  ~X11ShmTarget() override {
    if (view_ != nullptr) SDL_FreeSurface(view_);
    Release();
    XFreeGC(display_, gc_);
  }
  X11ShmTarget(const X11ShmTarget&) = delete;
  X11ShmTarget& operator=(const X11ShmTarget&) = delete;

  // Makes a first segment; false when the X server cannot share memory with the game.
  bool Start(int width, int height) { return Reserve(width, height); }

  SDL_Surface* Frame(WindowOutput& output) override {
    int asked_w = 0;
    int asked_h = 0;
    SDL_GetWindowSize(window_, &asked_w, &asked_h);
    if (asked_w <= 0 || asked_h <= 0) return nullptr;
    output = MeasureOutput(window_, asked_w, asked_h);
    const int width = output.width;
    const int height = output.height;
    if (view_ != nullptr && view_->w == width && view_->h == height) return view_;
    if (view_ != nullptr) SDL_FreeSurface(view_);
    view_ = nullptr;
    if (!Reserve(width, height)) return nullptr;
    // A view of the segment's top-left part: a new size costs no allocation and no
    // clearing while the segment is large enough.
    view_ = SDL_CreateRGBSurfaceWithFormatFrom(image_->data, width, height, 32, image_->bytes_per_line, format_);
    return view_;
  }

  void Show(const Rect& changed) override {
    XShmPutImage(display_, x_window_, gc_, image_, changed.left, changed.top, changed.left, changed.top,
                 static_cast<unsigned>(changed.width), static_cast<unsigned>(changed.height), False);
    // The next frame is drawn into the same memory: the server must have read it first.
    XSync(display_, False);
  }

 private:
  bool Reserve(int width, int height) {
    if (image_ != nullptr && image_->width >= width && image_->height >= height) return true;
    const int w = GrownSide(width, image_ != nullptr ? image_->width : 0);
    const int h = GrownSide(height, image_ != nullptr ? image_->height : 0);
    // The image keeps the address of its segment's record: it lives on the heap as long
    // as the image does.
    auto info = std::make_unique<XShmSegmentInfo>();
    XImage* image = XShmCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, nullptr, info.get(),
                                    static_cast<unsigned>(w), static_cast<unsigned>(h));
    if (image == nullptr) return false;
    if (image->bits_per_pixel != 32) {
      XDestroyImage(image);
      return false;
    }
    info->shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * static_cast<size_t>(h),
                         IPC_CREAT | 0600);
    if (info->shmid < 0) {
      XDestroyImage(image);
      return false;
    }
    info->shmaddr = static_cast<char*>(shmat(info->shmid, nullptr, 0));
    info->readOnly = False;
    bool attached = info->shmaddr != reinterpret_cast<char*>(-1);
    if (attached) {
      attach_failed = false;
      XSync(display_, False);
      XErrorHandler previous = XSetErrorHandler(NoteAttachError);
      XShmAttach(display_, info.get());
      XSync(display_, False);
      XSetErrorHandler(previous);
      attached = !attach_failed;
      if (!attached) shmdt(info->shmaddr);
    }
    // Removed at once: the segment lives while the game and the server are attached to it.
    shmctl(info->shmid, IPC_RMID, nullptr);
    if (!attached) {
      XDestroyImage(image);
      return false;
    }
    image->data = info->shmaddr;
    Release();
    image_ = image;
    segment_ = std::move(info);
    return true;
  }

  void Release() {
    if (image_ == nullptr) return;
    XShmDetach(display_, segment_.get());
    XSync(display_, False);
    shmdt(segment_->shmaddr);
    image_->data = nullptr;
    XDestroyImage(image_);
    image_ = nullptr;
  }

  SDL_Window* window_;
  Display* display_;
  Window x_window_;
  Visual* visual_;
  int depth_;
  Uint32 format_;
  GC gc_;
  XImage* image_ = nullptr;
  std::unique_ptr<XShmSegmentInfo> segment_;
  SDL_Surface* view_ = nullptr;  // the window's part of the segment, drawn on
};

// Shared memory works only with a server on this machine.
bool LocalDisplay(Display* display) {
  const char* name = DisplayString(display);
  return name != nullptr && (name[0] == ':' || std::strncmp(name, "unix:", 5) == 0);
}

}  // namespace

std::unique_ptr<DrawingTarget> OpenX11ShmTarget(SDL_Window* window) {
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (SDL_GetWindowWMInfo(window, &wm) != SDL_TRUE || wm.subsystem != SDL_SYSWM_X11) return nullptr;
  Display* display = wm.info.x11.display;
  if (!LocalDisplay(display) || XShmQueryExtension(display) != True) return nullptr;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, wm.info.x11.window, &attributes) == 0) return nullptr;
  const Visual* visual = attributes.visual;
  if (visual == nullptr || (attributes.depth != 24 && attributes.depth != 32)) return nullptr;
  const Uint32 format =
      SDL_MasksToPixelFormatEnum(32, static_cast<Uint32>(visual->red_mask), static_cast<Uint32>(visual->green_mask),
                                 static_cast<Uint32>(visual->blue_mask), 0);
  if (format == SDL_PIXELFORMAT_UNKNOWN) return nullptr;
  auto target = std::make_unique<X11ShmTarget>(window, display, wm.info.x11.window, attributes.visual,
                                               attributes.depth, format);
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  if (!target->Start(std::max(width, 1), std::max(height, 1))) return nullptr;
  return target;
}

}  // namespace zerathon::sdl
