/* Reads pixels of an X window for the end-to-end checks, in one round trip:
     x11_pixels WINDOW X Y          prints the pixel's colour as RRGGBB
     x11_pixels WINDOW X Y W H      prints the region's mean brightness, 0 to 1
   Brightness is Rec. 709 luma of the stored values. A screenshot tool would do the
   same but takes half a second a call on a loaded machine. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>

static int shift_of(unsigned long mask) {
  int shift = 0;
  while (mask != 0 && (mask & 1) == 0) {
    mask >>= 1;
    shift++;
  }
  return shift;
}

static unsigned channel(unsigned long pixel, unsigned long mask) {
  unsigned long max = mask >> shift_of(mask);
  return max == 0 ? 0 : (unsigned)(((pixel & mask) >> shift_of(mask)) * 255 / max);
}

int main(int argc, char **argv) {
  if (argc != 4 && argc != 6) {
    fprintf(stderr, "usage: %s WINDOW X Y [WIDTH HEIGHT]\n", argv[0]);
    return 2;
  }
  Display *display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "no X display\n");
    return 1;
  }
  Window window = (Window)strtoul(argv[1], NULL, 0);
  int x = atoi(argv[2]), y = atoi(argv[3]);
  int w = argc == 6 ? atoi(argv[4]) : 1, h = argc == 6 ? atoi(argv[5]) : 1;
  if (w <= 0 || h <= 0) {
    fprintf(stderr, "empty region\n");
    return 2;
  }
  XImage *image = XGetImage(display, window, x, y, (unsigned)w, (unsigned)h, AllPlanes, ZPixmap);
  if (image == NULL) {
    fprintf(stderr, "cannot read %dx%d+%d+%d of window %s\n", w, h, x, y, argv[1]);
    return 1;
  }
  if (argc == 4) {
    unsigned long p = XGetPixel(image, 0, 0);
    printf("%02X%02X%02X\n", channel(p, image->red_mask), channel(p, image->green_mask),
           channel(p, image->blue_mask));
  } else {
    double sum = 0;
    for (int j = 0; j < h; j++) {
      for (int i = 0; i < w; i++) {
        unsigned long p = XGetPixel(image, i, j);
        sum += 0.2126 * channel(p, image->red_mask) + 0.7152 * channel(p, image->green_mask) +
               0.0722 * channel(p, image->blue_mask);
      }
    }
    printf("%.6f\n", sum / 255.0 / ((double)w * h));
  }
  XDestroyImage(image);
  XCloseDisplay(display);
  return 0;
}
