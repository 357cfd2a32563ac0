// The committed picture files meet the catalogue: they decode at their listed size, in
// their listed format, and the program icon holds its six palette images in order.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "catalogue_reader.h"
#include "file_bytes.h"

namespace {

// Counts catalogue entries by their format string; a format the catalogue never uses reads as zero
// through the map's operator[], so a misspelt format fails its count rather than throwing.
TEST(PictureCatalogue, ListsFiftySixPicturesAndTheIcon) {
  std::map<std::string, int> per_format;
  for (const CataloguedPicture& p : ReadCatalogue()) ++per_format[p.format];
  EXPECT_EQ(per_format["Jpeg"], 53);
  EXPECT_EQ(per_format["Bmp"], 3);
  EXPECT_EQ(per_format["Ico"], 1);
}

// Instantiated below with one test per catalogue entry, each named by the entry's name, so gtest
// needs those names unique and usable as test names.
class CataloguedPictureFile : public testing::TestWithParam<CataloguedPicture> {};

TEST_P(CataloguedPictureFile, DecodesAtItsListedSize) {
  const CataloguedPicture& p = GetParam();
  SDL_Surface* surface = IMG_Load(AssetPath(p.file).c_str());
  ASSERT_NE(surface, nullptr) << IMG_GetError();
  if (p.format == "Ico") {
    // SDL_image decodes the first image with the most colours (16x16); the listed size
    // is the icon's largest image.
    const std::vector<std::uint8_t> b = ReadBytes(AssetPath(p.file));
    int largest = 0;
    // An ICO file keeps its image count as a 16-bit value at offset 4, and each 16-byte directory
    // entry from offset 6 starts with its width byte; the loop keeps the widest, e.g. 16, 32, 48
    // gives 48.
    for (std::size_t i = 0; i < Le16(b, 4); ++i) largest = std::max<int>(largest, b.at(6 + 16 * i));
    EXPECT_EQ(largest, p.width);
    EXPECT_EQ(largest, p.height);
    // Only squareness is checked here, because the decoded surface is not necessarily the listed
    // image.
    EXPECT_EQ(surface->w, surface->h);
  } else {
    EXPECT_EQ(surface->w, p.width);
    EXPECT_EQ(surface->h, p.height);
  }
  SDL_FreeSurface(surface);
}

TEST_P(CataloguedPictureFile, IsStoredInItsListedFormat) {
  const CataloguedPicture& p = GetParam();
  const std::vector<std::uint8_t> b = ReadBytes(AssetPath(p.file));
  // Every fixed-offset read below goes through operator[] and reaches at most offset 33, so this
  // size guard keeps them in range.
  ASSERT_GT(b.size(), 64u);
  if (p.format == "Jpeg") {
    EXPECT_EQ(b[0], 0xFF);
    EXPECT_EQ(b[1], 0xD8);
    // Baseline: a start-of-frame 0 marker and no progressive one.
    bool baseline = false, progressive = false;
    // Any 0xFF byte followed by 0xC0 before the first scan marks a baseline frame, and one
    // followed by 0xC2 a progressive one; i + 1 < size keeps b[i + 1] in range.
    for (std::size_t i = 2; i + 1 < b.size(); ++i) {
      if (b[i] != 0xFF) continue;
      baseline |= b[i + 1] == 0xC0;
      progressive |= b[i + 1] == 0xC2;
      if (b[i + 1] == 0xDA) break;  // image data follows the headers
    }
    EXPECT_TRUE(baseline);
    EXPECT_FALSE(progressive);
  } else if (p.format == "Bmp") {
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    // The BMP info header holds width at 18 and height at 22 as 32-bit little-endian values, bits
    // per pixel at 28 and compression at 30, where 0 means uncompressed.
    EXPECT_EQ(Le32(b, 18), static_cast<std::uint32_t>(p.width));
    EXPECT_EQ(Le32(b, 22), static_cast<std::uint32_t>(p.height));  // positive: rows bottom-up
    EXPECT_EQ(Le16(b, 28), 24u) << "bits per pixel";
    EXPECT_EQ(Le32(b, 30), 0u) << "compression";
  } else {
    EXPECT_EQ(p.format, "Ico");
    // An icon file begins with a reserved zero, then type 1.
    EXPECT_EQ(Le16(b, 0), 0u);
    EXPECT_EQ(Le16(b, 2), 1u) << "resource type icon";
  }
}

INSTANTIATE_TEST_SUITE_P(Assets, CataloguedPictureFile, testing::ValuesIn(ReadCatalogue()),
                         [](const testing::TestParamInfo<CataloguedPicture>& param) { return param.param.name; });

// colors is 16 for a 4-bit image and 256 for an 8-bit one.
struct IconEntry {
  int size;
  int colors;
};

// One decoded icon image: the palette colour of each pixel, top row first.
std::vector<std::uint32_t> DecodeIconImage(const std::vector<std::uint8_t>& b, std::size_t at, int size, int bits) {
  // The bitmap header's first field is its own size, so the palette follows it, with 2^bits
  // entries of 4 bytes: 64 bytes at 4 bits, 1024 at 8.
  const std::size_t palette = at + Le32(b, at);
  const std::size_t pixels = palette + (std::size_t{1} << bits) * 4;
  // Rows are padded to whole 32-bit words: 48 pixels at 4 bits is 192 bits, (192 + 31) / 32 = 6
  // words, 24 bytes.
  const std::size_t row_bytes = ((static_cast<std::size_t>(size) * bits + 31) / 32) * 4;
  std::vector<std::uint32_t> out;
  for (int y = 0; y < size; ++y) {
    const std::size_t row = pixels + static_cast<std::size_t>(size - 1 - y) * row_bytes;  // stored bottom-up
    for (int x = 0; x < size; ++x) {
      // Only 8-bit and 4-bit images are decoded; a 4-bit byte holds two pixels, the left one in
      // its high nibble.
      const int index = bits == 8 ? b.at(row + x) : (x % 2 == 0 ? b.at(row + x / 2) >> 4 : b.at(row + x / 2) & 0xF);
      out.push_back(Le32(b, palette + static_cast<std::size_t>(index) * 4) & 0xFFFFFF);  // 0x00RRGGBB
    }
  }
  return out;
}

TEST(ProgramIcon, HoldsSixPaletteImagesInOrderShowingARedBadge) {
  const std::vector<std::uint8_t> b = ReadBytes(AssetPath("zerathon.ico"));
  ASSERT_GE(b.size(), 6u);
  // The directory order the generator writes; a 256-colour entry stores 0 in its colour-count
  // byte.
  const IconEntry expected[] = {{16, 256}, {32, 16}, {32, 256}, {48, 256}, {48, 16}, {16, 16}};
  ASSERT_EQ(Le16(b, 4), 6u);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE("entry " + std::to_string(i));
    // In each entry, byte 0 is width, byte 1 is height, byte 2 is colour count, bit count is
    // 16-bit at 6, and image size and offset are 32-bit at 8 and 12.
    const std::size_t dir = 6 + 16 * static_cast<std::size_t>(i);
    const IconEntry& e = expected[i];
    const int bits = e.colors == 16 ? 4 : 8;
    EXPECT_EQ(b[dir], e.size);
    EXPECT_EQ(b[dir + 1], e.size);
    EXPECT_EQ(b[dir + 2], e.colors == 16 ? 16 : 0) << "colour count";
    EXPECT_EQ(Le16(b, dir + 6), static_cast<std::uint32_t>(bits));
    const std::size_t at = Le32(b, dir + 12);
    // The image must lie wholly inside the file before its header is read and it is decoded.
    ASSERT_LE(at + Le32(b, dir + 8), b.size());
    EXPECT_EQ(Le32(b, at), 40u) << "bitmap header size";
    EXPECT_EQ(Le32(b, at + 4), static_cast<std::uint32_t>(e.size));
    EXPECT_EQ(Le32(b, at + 8), static_cast<std::uint32_t>(2 * e.size)) << "colour rows and mask rows";
    EXPECT_EQ(Le16(b, at + 14), static_cast<std::uint32_t>(bits));
    EXPECT_EQ(Le32(b, at + 16), 0u) << "compression";

    // The badge's top edge is red; the corners outside the eight sides are dark.
    const std::vector<std::uint32_t> img = DecodeIconImage(b, at, e.size, bits);
    // Samples row size/8 and column size/2 + size/8: for 32 that is row 4, column 20, just right
    // of centre near the top.
    const std::uint32_t edge = img[static_cast<std::size_t>(e.size / 8) * e.size + e.size / 2 + e.size / 8];
    const int r = (edge >> 16) & 0xFF, g = (edge >> 8) & 0xFF, bl = edge & 0xFF;
    // Red means red exceeds twice the stronger other channel plus 40: r = 200, g = b = 60 passes,
    // since 200 > 160.
    EXPECT_GT(r, 2 * std::max(g, bl) + 40) << std::hex << edge;
    const std::uint32_t corner = img[0];
    // img[0] is the top-left pixel; its three channels must sum below 60.
    EXPECT_LT(((corner >> 16) & 0xFF) + ((corner >> 8) & 0xFF) + (corner & 0xFF), 60) << std::hex << corner;
  }
}

}  // namespace
