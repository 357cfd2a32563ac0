/*
 * Packs canvases into an icon file. Each canvas is quantised to a 16- or 256-colour palette and
 * encoded as a bottom-up bitmap with an empty transparency mask. EncodeIco writes the file header
 * and one directory entry per image, then all the bitmaps in the same order. Every multi-byte
 * value goes out little-endian through Put16 and Put32.
 */
#include "icon_file.h"

#include <stdexcept>

#include "palette.h"

namespace artgen {
namespace {

// Writes the low byte first. Bits above 16 are dropped.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Rows are padded to a multiple of 4 bytes. For example, a 20-pixel row takes 12 bytes at 4 bits
// and 4 bytes for the 1-bit mask.
std::size_t RowBytes(int width, int bits) { return ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4; }

// A device-independent bitmap as icons store it: header with doubled height, palette,
// colour rows bottom-up, then the all-clear transparency mask.
std::vector<std::uint8_t> EncodeDib(const Canvas& canvas, int colors) {
  const int bits = colors == 16 ? 4 : 8;
  const IndexedImage img = Quantize(canvas, colors);
  const int w = img.width, h = img.height;
  std::vector<std::uint8_t> out;
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(w));
  // The stored height covers the colour rows and the mask rows together.
  Put32(out, static_cast<std::uint32_t>(h * 2));
  Put16(out, 1);
  Put16(out, static_cast<std::uint32_t>(bits));
  Put32(out, 0);  // uncompressed
  const std::size_t xor_row = RowBytes(w, bits), and_row = RowBytes(w, 1);
  Put32(out, static_cast<std::uint32_t>((xor_row + and_row) * static_cast<std::size_t>(h)));
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, static_cast<std::uint32_t>(colors));
  Put32(out, 0);
  // The palette always has exactly colors entries, each in blue, green, red, zero order. It is
  // padded with black when quantisation found fewer colours.
  for (int i = 0; i < colors; ++i) {
    const Rgb8 c = i < static_cast<int>(img.palette.size()) ? img.palette[i] : Rgb8{0, 0, 0};
    out.push_back(c[2]);
    out.push_back(c[1]);
    out.push_back(c[0]);
    out.push_back(0);
  }
  for (int y = h - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(xor_row, 0);
    for (int x = 0; x < w; ++x) {
      const std::uint8_t idx = img.indices[static_cast<std::size_t>(y) * w + x];
      if (bits == 8) {
        row[x] = idx;
      } else {
        // Two pixels share a byte, with the even-x pixel in the high nibble. The row starts
        // zeroed, so OR fills it correctly.
        row[x / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? idx << 4 : idx);
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  // All-zero mask bits leave every pixel opaque.
  out.insert(out.end(), and_row * static_cast<std::size_t>(h), 0);
  return out;
}

}  // namespace

std::vector<std::uint8_t> EncodeIco(const std::vector<IconImage>& images) {
  std::vector<std::vector<std::uint8_t>> dibs;
  for (const IconImage& image : images) {
    // Every image's colour count is checked before any byte of the file is written.
    if (image.colors != 16 && image.colors != 256) throw std::invalid_argument("icon images have 16 or 256 colours");
    dibs.push_back(EncodeDib(*image.pixels, image.colors));
  }
  std::vector<std::uint8_t> out;
  Put16(out, 0);
  Put16(out, 1);  // icon
  Put16(out, static_cast<std::uint32_t>(images.size()));
  // Image data begins after the 6-byte header and one 16-byte entry per image. Each entry's offset
  // is this start plus the sizes of the earlier bitmaps.
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const Canvas& c = *images[i].pixels;
    // A 256-pixel side wraps to 0, which the format reads as 256.
    out.push_back(static_cast<std::uint8_t>(c.width() % 256));
    out.push_back(static_cast<std::uint8_t>(c.height() % 256));
    out.push_back(static_cast<std::uint8_t>(images[i].colors == 16 ? 16 : 0));
    out.push_back(0);
    Put16(out, 1);
    Put16(out, images[i].colors == 16 ? 4 : 8);
    Put32(out, static_cast<std::uint32_t>(dibs[i].size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(dibs[i].size());
  }
  for (const auto& dib : dibs) out.insert(out.end(), dib.begin(), dib.end());
  return out;
}

}  // namespace artgen
