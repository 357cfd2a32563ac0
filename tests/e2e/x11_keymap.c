/* Puts a character the keyboard lacks on a spare key for as long as a test needs it,
   so that the key's press is read as that character however late the game reads it.
   xdotool binds such a character only for the length of its delay.

     x11_keymap bind CHARACTER   binds it (UTF-8) to a spare keycode and prints the code
     x11_keymap clear KEYCODE    leaves that key bound to nothing again */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The code point of one UTF-8 character, or -1 when the text is not exactly one. */
static long code_point(const char *text) {
  const unsigned char *p = (const unsigned char *)text;
  int extra = p[0] < 0x80 ? 0 : p[0] >= 0xF0 ? 3 : p[0] >= 0xE0 ? 2 : p[0] >= 0xC0 ? 1 : -1;
  if (extra < 0 || strlen(text) != (size_t)extra + 1) return -1;
  long cp = extra == 0 ? p[0] : p[0] & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    if ((p[i] & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (p[i] & 0x3F);
  }
  return cp;
}

int main(int argc, char **argv) {
  if (argc != 3 || (strcmp(argv[1], "bind") != 0 && strcmp(argv[1], "clear") != 0)) {
    fprintf(stderr, "usage: %s bind CHARACTER | clear KEYCODE\n", argv[0]);
    return 2;
  }
  Display *display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "no X display\n");
    return 1;
  }
  int status = 0;
  if (strcmp(argv[1], "clear") == 0) {
    KeySym none = NoSymbol;
    XChangeKeyboardMapping(display, atoi(argv[2]), 1, &none, 1);
  } else {
    long cp = code_point(argv[2]);
    /* Latin-1 keysyms are their code points; every other character has 0x1000000 + it. */
    KeySym keysym = cp >= 0x20 && cp <= 0xFF && cp != 0x7F ? (KeySym)cp : (KeySym)(0x1000000 + cp);
    int low = 0, high = 0, per = 0;
    XDisplayKeycodes(display, &low, &high);
    KeySym *map = XGetKeyboardMapping(display, (KeyCode)low, high - low + 1, &per);
    int spare = 0;
    for (int code = high; code >= low && spare == 0 && cp > 0; --code) {
      int used = 0;
      for (int i = 0; i < per; ++i) used |= map[(code - low) * per + i] != NoSymbol;
      if (!used) spare = code;
    }
    XFree(map);
    if (cp <= 0) {
      fprintf(stderr, "not one character: %s\n", argv[2]);
      status = 2;
    } else if (spare == 0) {
      fprintf(stderr, "no spare key\n");
      status = 1;
    } else {
      XChangeKeyboardMapping(display, spare, 1, &keysym, 1);
      printf("%d\n", spare);
    }
  }
  XSync(display, False);
  XCloseDisplay(display);
  return status;
}
