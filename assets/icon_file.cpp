/*
 * Rewrites an ICO file so it holds one image. It reads the six-byte header and the sixteen-byte
 * directory entries as little-endian numbers. It picks the entry of the requested width with the
 * most bits per pixel whose data lies inside the file. It then writes a header counting one image,
 * that entry repointed to the bytes right after it, and a copy of the image's bytes.
 */
#include "assets/icon_file.h"

namespace zerathon::assets {
namespace {

constexpr std::size_t kHeaderSize = 6;
constexpr std::size_t kEntrySize = 16;

std::uint32_t Read16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t Read32(std::span<const std::uint8_t> b, std::size_t at) {
  return Read16(b, at) | (Read16(b, at + 2) << 16);
}
void Write32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

std::vector<std::uint8_t> SingleImageIcon(std::span<const std::uint8_t> ico, int size) {
  std::vector<std::uint8_t> whole(ico.begin(), ico.end());
  // The type field in bytes 2 and 3 must be 1; any other value, or a file shorter than the header,
  // returns the input unchanged.
  if (ico.size() < kHeaderSize || Read16(ico, 2) != 1) return whole;
  const std::size_t count = Read16(ico, 4);
  if (ico.size() < kHeaderSize + count * kEntrySize) return whole;
  std::size_t best = count;
  std::uint32_t best_bits = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t e = kHeaderSize + i * kEntrySize;
    // In an ICO directory a width byte of 0 stands for 256.
    const int w = ico[e] == 0 ? 256 : ico[e];
    const std::uint32_t data_size = Read32(ico, e + 8);
    const std::uint32_t offset = Read32(ico, e + 12);
    if (w != size || offset > ico.size() || data_size > ico.size() - offset || offset + 16 > ico.size()) continue;
    const std::uint32_t bits = Read16(ico, offset + 14);  // bits per pixel of the image's header
    // Only a strictly higher bit count replaces the choice, so on a tie the earlier entry stays.
    if (best == count || bits > best_bits) {
      best = i;
      best_bits = bits;
    }
  }
  if (best == count) return whole;
  const std::size_t e = kHeaderSize + best * kEntrySize;
  const std::uint32_t data_size = Read32(ico, e + 8);
  const std::uint32_t offset = Read32(ico, e + 12);
  std::vector<std::uint8_t> out(ico.begin(), ico.begin() + kHeaderSize + kEntrySize);
  out[4] = 1;
  out[5] = 0;
  std::copy(ico.begin() + e, ico.begin() + e + kEntrySize, out.begin() + kHeaderSize);
  // The image now starts at offset 22, which is the header plus the one entry, and its bytes are
  // appended there.
  Write32(out, kHeaderSize + 12, static_cast<std::uint32_t>(kHeaderSize + kEntrySize));
  out.insert(out.end(), ico.begin() + offset, ico.begin() + offset + data_size);
  return out;
}

}  // namespace zerathon::assets
