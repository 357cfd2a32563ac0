/*
 * Turns canvases into encoded file bytes in memory using stb_image_write. Its callback appends
 * each output chunk to a byte vector. JPEG and BMP take the canvas's 8-bit RGB directly. PNG joins
 * a colour canvas with a separate opacity canvas into RGBA.
 */
#include "image_files.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

#include <cmath>
#include <stdexcept>

namespace artgen {
namespace {

// stb calls this repeatedly with consecutive chunks. context is the output vector that was passed
// along with the call.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<std::uint8_t> EncodeJpeg(const Canvas& canvas, int quality) {
  const std::vector<std::uint8_t> rgb = canvas.ToRgb8();
  std::vector<std::uint8_t> out;
  stbi_write_jpg_to_func(AppendBytes, &out, canvas.width(), canvas.height(), 3, rgb.data(), quality);
  return out;
}

std::vector<std::uint8_t> EncodeBmp(const Canvas& canvas) {
  const std::vector<std::uint8_t> rgb = canvas.ToRgb8();
  std::vector<std::uint8_t> out;
  stbi_write_bmp_to_func(AppendBytes, &out, canvas.width(), canvas.height(), 3, rgb.data());
  return out;
}

std::vector<std::uint8_t> EncodePng(const Canvas& colour_over_black, const Canvas& opacity) {
  if (colour_over_black.width() != opacity.width() || colour_over_black.height() != opacity.height())
    throw std::invalid_argument("colour and opacity differ in size");
  std::vector<std::uint8_t> rgba;
  rgba.reserve(static_cast<std::size_t>(opacity.width()) * opacity.height() * 4);
  // Values are clamped before rounding so that out-of-range values saturate at 0 or 255.
  const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
  for (int y = 0; y < opacity.height(); ++y)
    for (int x = 0; x < opacity.width(); ++x) {
      // Opacity is read from the red channel only.
      const float alpha = Clamp01(opacity.at(x, y).r);
      // The painter blended the edges over black; undo that so they blend over any background.
      const Rgb c = alpha > 0 ? colour_over_black.at(x, y) * (1.0f / alpha) : Rgb{};
      for (const std::uint8_t b : {byte(c.r), byte(c.g), byte(c.b), byte(alpha)}) rgba.push_back(b);
    }
  std::vector<std::uint8_t> out;
  stbi_write_png_to_func(AppendBytes, &out, opacity.width(), opacity.height(), 4, rgba.data(), opacity.width() * 4);
  return out;
}

}  // namespace artgen
