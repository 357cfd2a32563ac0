// The real faces behind the screens' font names, measured without a window: each name
// finds its face, and every caption the game shows fits its label in that face.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <string>

#include "app/game_catalog.h"
#include "app/sdl/font_library.h"
#include "campaign/game_fonts.h"
#include "framework/screen_catalog.h"
#include "framework/text_layout.h"
#include "tests/support/cut_captions.h"

namespace zerathon::sdl {
namespace {

using testing::CutOnPurpose;

class RealFonts : public ::testing::Test {
 protected:
  FontLibrary fonts;
};

TEST_F(RealFonts, EachFamilyNameFindsItsFace) {
  EXPECT_NE(fonts.FaceFile(Vorunda(20.25)).find("yonder"), std::string::npos) << fonts.FaceFile(Vorunda(20.25));
  EXPECT_NE(fonts.FaceFile(VorundaFilm(20.25)).find("saunder"), std::string::npos);
  EXPECT_NE(fonts.FaceFile(VorrakStilleto(20.25)).find("whipsnap"), std::string::npos);
}

TEST_F(RealFonts, EveryCaptionFitsItsLabel) {
  const ScreenCatalog catalog = BuildGameCatalog();
  for (const ScreenLayout* layout : catalog.All()) {
    if (layout->never_shown) continue;
    for (const ElementDef& e : layout->elements) {
      if (e.kind != ElementKind::Label || e.text.empty() || CutOnPurpose(layout->id, e.name)) continue;
      const auto lines = LayoutLabelText(e.text, e.font, e.box.width, 100000, e.align, fonts);
      const std::string where = ScreenName(layout->id) + "." + std::string(e.name) + " \"" + std::string(e.text) + "\"";
      // The last line's baseline lies inside the box, so its letters are seen.
      const int baseline = lines.back().y + e.font.pixel_height * 7 / 10;
      EXPECT_LE(baseline, e.box.height) << where << " needs " << lines.size() << " lines";
      for (const TextLine& line : lines) {
        const std::string_view visible = line.text.substr(0, line.text.find_last_not_of(' ') + 1);
        EXPECT_LE(line.x + fonts.TextWidth(e.font, visible), e.box.width + 1) << where;
      }
    }
  }
}

}  // namespace
}  // namespace zerathon::sdl
