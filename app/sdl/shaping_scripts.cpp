#include "app/sdl/shaping_scripts.h"

#include <algorithm>
#include <iterator>

namespace zerathon::sdl {
namespace {

struct ScriptBlock {
  char32_t first;
  char32_t last;
  const char* tag;
};

// Unicode blocks in code point order.
constexpr ScriptBlock kBlocks[] = {
    {0x0900, 0x097F, "Deva"}, {0x0980, 0x09FF, "Beng"}, {0x0A00, 0x0A7F, "Guru"}, {0x0A80, 0x0AFF, "Gujr"},
    {0x0B00, 0x0B7F, "Orya"}, {0x0B80, 0x0BFF, "Taml"}, {0x0C00, 0x0C7F, "Telu"}, {0x0C80, 0x0CFF, "Knda"},
    {0x0D00, 0x0D7F, "Mlym"}, {0x0D80, 0x0DFF, "Sinh"}, {0x0E00, 0x0E7F, "Thai"}, {0x0E80, 0x0EFF, "Laoo"},
    {0x0F00, 0x0FFF, "Tibt"}, {0x1000, 0x109F, "Mymr"}, {0x1780, 0x17FF, "Khmr"}, {0xA8E0, 0xA8FF, "Deva"},
};

}  // namespace

const char* ShapingScript(char32_t c) {
  const auto* block = std::upper_bound(std::begin(kBlocks), std::end(kBlocks), c,
                                       [](char32_t code, const ScriptBlock& b) { return code < b.first; });
  if (block == std::begin(kBlocks)) return nullptr;
  --block;
  return c <= block->last ? block->tag : nullptr;
}

}  // namespace zerathon::sdl
