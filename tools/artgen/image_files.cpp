#include "image_files.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace artgen {
namespace {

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

}  // namespace artgen
