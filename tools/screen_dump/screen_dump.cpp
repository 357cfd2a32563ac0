// Prints every screen layout of the game as text (see framework/layout_dump.h), for
// the kept copy under tests/ and for the end-to-end harness to find elements by name.
// Usage: screen_dump [OUTPUT_FILE]   (standard output when no file is named)
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/game_catalog.h"
#include "framework/layout_dump.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: %s [OUTPUT_FILE]\n", argv[0]);
    return 2;
  }
  const zerathon::ScreenCatalog catalog = zerathon::BuildGameCatalog();
  if (argc == 1) {
    zerathon::DumpLayouts(catalog, std::cout);
    return std::cout.good() ? 0 : 1;
  }
  std::ofstream out(argv[1], std::ios::binary);
  zerathon::DumpLayouts(catalog, out);
  out.close();
  if (!out) {
    std::fprintf(stderr, "screen_dump: could not write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
