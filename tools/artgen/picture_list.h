#pragma once
// The picture files the generator writes, as the game's picture table lists them, each
// with its painter.
#include <span>
#include <string_view>

#include "framework/picture.h"
#include "painters.h"

namespace artgen {

using FileFormat = zerathon::PictureFormat;

struct PictureJob {
  std::string_view file;  // under assets/
  FileFormat format;
  int width;
  int height;
  Painter paint;  // for the icon: paints one of its images at any size
};

// Throws std::logic_error when a picture of the table has no painter.
std::span<const PictureJob> AllPictureJobs();

}  // namespace artgen
