#pragma once
// The script a character is shaped in, as HarfBuzz's Unicode data knows it: the text
// engine joins, stacks and reorders letters (Arabic, the scripts of India, Thai, ...)
// only when told their script. It knows nothing of faces or of direction.

namespace zerathon::sdl {

// An ISO 15924 tag such as "Deva", or nullptr for a character every script shares
// (blanks, digits, punctuation, combining marks), which takes the script of the text
// around it.
const char* ShapingScript(char32_t c);

}  // namespace zerathon::sdl
