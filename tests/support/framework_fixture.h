#pragma once
// What the framework's own tests build their small catalogues from, with no game
// content: screen numbers, a font, a picture and the fake font metrics. Never included
// together with the game's screen headers, which name the game's screens the same way.
#include <string_view>

#include "framework/font.h"
#include "framework/picture.h"
#include "framework/screen_id.h"
#include "tests/support/fixed_font.h"

namespace zerathon::testing {

inline constexpr ScreenId Form1{1};
inline constexpr ScreenId Form3{3};
inline constexpr ScreenId Form4{4};
inline constexpr ScreenId Form9{9};

inline constexpr FontStyle kTestFont{"Test Sans", 19, 400};

// The one picture the fixture knows, "button", a 65x33 picture with no bytes: the
// framework only carries pictures.
inline const Picture* FixturePicture(std::string_view name) {
  static constexpr Picture kButton{.name = "button", .file = "button", .format = PictureFormat::Jpeg,
                                   .width = 65, .height = 33, .bytes = {}};
  return name == kButton.name ? &kButton : nullptr;
}

}  // namespace zerathon::testing
