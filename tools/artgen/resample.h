#pragma once
// Reduction of a supersampled canvas with a windowed-sinc filter: keeps small faces and
// fine lines crisp where a plain box average turns them soft.
#include "canvas.h"

namespace artgen {

// Reduces the canvas by an integer factor with a two-lobe Lanczos filter.
Canvas DownsampledSharp(const Canvas& source, int factor);

}  // namespace artgen
