#pragma once
// The script a character must be shaped in, for the scripts that read left to right
// but join, stack or reorder their letters (the scripts of India, Thai, Khmer, ...).
// The text engine shapes these only when told their script. Scripts read right to
// left are left out: a line is laid out left to right in the order typed. It knows
// nothing of faces.

namespace zerathon::sdl {

// An ISO 15924 tag such as "Deva", or nullptr when the character needs none.
const char* ShapingScript(char32_t c);

}  // namespace zerathon::sdl
