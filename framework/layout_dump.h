#pragma once
// Writes every screen layout of a catalogue as plain text, one line a screen and one
// line an element: where each screen is placed, and each element's kind, box, font,
// colours, alignment, caption, picture and whether it takes a click. Tests compare it
// with a kept copy, and the end-to-end harness finds elements by name in it. It reads
// layouts only; what a running game has written into its screens is not shown.
#include <ostream>

#include "framework/screen_catalog.h"

namespace zerathon {

// Screen lines:  Form3 682x290 at 171,239 [never-shown] [load] [focus=Text1,Text2,...]
// Element lines: Form3.Label1 Label 208,24 273x33 font="Vorunda BT" 29px w400 fore=00FFFFFF ...
// Texts are quoted with \" \\ and \xNN escapes, so blanks and odd bytes stay visible.
void DumpLayouts(const ScreenCatalog& catalog, std::ostream& out);

}  // namespace zerathon
