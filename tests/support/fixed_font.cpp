/*
 * Gives a fake font's text width as its count of UTF-8 characters times one fixed advance.
 */
#include "tests/support/fixed_font.h"

namespace zerathon::testing {

int FixedFont::TextWidth(const FontStyle&, std::string_view utf8) const {
  int characters = 0;
  for (char c : utf8) {
    // Only continuation bytes (10xxxxxx) are skipped, so two-byte "ש" counts once: 10 pixels by
    // default.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  }
  return characters * advance_;
}

}  // namespace zerathon::testing
