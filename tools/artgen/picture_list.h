#pragma once
// The list of picture files the generator writes: file name, format, size and painter.
#include <span>
#include <string_view>

#include "painters.h"

namespace artgen {

enum class FileFormat { Jpeg, Bmp, Ico };

struct PictureJob {
  std::string_view file;  // under assets/
  FileFormat format;
  int width;
  int height;
  Painter paint;  // for the icon: paints one of its images at any size
};

std::span<const PictureJob> AllPictureJobs();

}  // namespace artgen
