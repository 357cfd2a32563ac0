#include "assets/icon_file.h"

#include <gtest/gtest.h>

#include "assets/picture_catalog.h"

namespace zerathon::assets {
namespace {

std::uint32_t U16(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }

TEST(IconFile, PicksTheLargestImageWithTheMostColours) {
  const PictureAsset* icon = FindPicture("program_icon");
  ASSERT_NE(icon, nullptr);
  ASSERT_FALSE(icon->bytes.empty());
  const std::vector<std::uint8_t> one = SingleImageIcon(icon->bytes, 48);
  ASSERT_GT(one.size(), 22u);
  EXPECT_EQ(U16(one, 4), 1u);  // one image
  EXPECT_EQ(one[6], 48);       // 48 wide
  EXPECT_EQ(U16(one, 22 + 14), 8u);  // 256 colours, not the 16-colour one
  // Asking for a size the icon does not hold, or a broken file, gives the input back.
  EXPECT_EQ(SingleImageIcon(icon->bytes, 64).size(), icon->bytes.size());
  const std::vector<std::uint8_t> broken{0, 0, 1, 0, 9, 0};
  EXPECT_EQ(SingleImageIcon(broken, 48), broken);
}

}  // namespace
}  // namespace zerathon::assets
