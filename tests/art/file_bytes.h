/*
 * ReadBytes loads a file once, and Le16 and Le32 then read fields from that vector at byte
 * offsets, with Le32 built from two Le16 reads.
 */
#pragma once
// Whole-file reading and little-endian field access for the format checks.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// at() throws std::out_of_range when a field runs past the end; bytes 0x34 and 0x12 give 0x1234.
inline std::uint32_t Le16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b.at(at) | (b.at(at + 1) << 8));
}

inline std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return Le16(b, at) | (Le16(b, at + 2) << 16);
}
