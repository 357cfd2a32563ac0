#pragma once
// Letter outlines from a TrueType or OpenType font file, ready for the vector rasteriser.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "geometry.h"

namespace artgen {

class Font {
 public:
  // Reads the font file; throws std::runtime_error if it is missing or unreadable.
  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Outlines of the ASCII text with its baseline starting at origin, em size in pixels.
  std::vector<Contour> Outline(std::string_view text, float em, Vec2 origin) const;
  // Width of the text's advance at that em size.
  float Advance(std::string_view text, float em) const;
  // Height of a capital letter above the baseline at that em size.
  float CapHeight(float em) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The face used for all lettering in the art.
const Font& LetteringFont();

}  // namespace artgen
