/*
 * Implements the projection in long long integers, so a coordinate times a device size cannot
 * overflow int. Positions map forward by flooring and lengths by rounding up. Device positions map
 * back to the last display pixel that floors onto them. ToDevice projects each edge on its own, so
 * neighbouring boxes share an edge.
 */
#include "framework/display_projection.h"

namespace zerathon {
namespace {

// Rounds towards minus infinity, so positions left of the display map consistently.
long long FloorDiv(long long a, long long b) {
  const long long q = a / b;
  // Division truncates towards zero: for -7 by 2, q is -3, the remainder is non-zero and the signs
  // differ, so the result is -4.
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// `length` of `whole` display pixels in `fitted` device pixels, rounded up.
int ScaledUp(int length, int fitted, int whole) {
  if (length <= 0) return 0;
  const long long scaled = static_cast<long long>(length) * fitted;
  return static_cast<int>((scaled + whole - 1) / whole);
}

// The largest display position p with floor(p * fitted / whole) <= device: p * fitted
// < (device + 1) * whole.
int LastDisplayAt(int device, int fitted, int whole) {
  // With whole 1024 and fitted 512, device 0 gives floor(1023 / 512) = 1, since display pixels 0
  // and 1 both floor onto device pixel 0.
  return static_cast<int>(FloorDiv((static_cast<long long>(device) + 1) * whole - 1, fitted));
}

}  // namespace

DisplayProjection::DisplayProjection(const Rect& fitted) : fitted_(fitted) {
  // A zero or negative size would make `fitted` a zero divisor in LastDisplayAt, so the whole
  // display box is used instead.
  if (fitted_.width <= 0 || fitted_.height <= 0) fitted_ = kDisplay;
}

int DisplayProjection::DeviceX(int display_x) const {
  return fitted_.left + static_cast<int>(FloorDiv(static_cast<long long>(display_x) * fitted_.width, kDisplayWidth));
}

int DisplayProjection::DeviceY(int display_y) const {
  return fitted_.top + static_cast<int>(FloorDiv(static_cast<long long>(display_y) * fitted_.height, kDisplayHeight));
}

int DisplayProjection::DisplayX(int device_x) const {
  return LastDisplayAt(device_x - fitted_.left, fitted_.width, kDisplayWidth);
}

int DisplayProjection::DisplayY(int device_y) const {
  return LastDisplayAt(device_y - fitted_.top, fitted_.height, kDisplayHeight);
}

Rect DisplayProjection::ToDevice(const Rect& box) const {
  if (box.width <= 0 || box.height <= 0) return Rect{DeviceX(box.left), DeviceY(box.top), 0, 0};
  const int left = DeviceX(box.left);
  const int top = DeviceY(box.top);
  const int right = DeviceX(box.Right());
  const int bottom = DeviceY(box.Bottom());
  return Rect{left, top, right > left ? right - left : 1, bottom > top ? bottom - top : 1};
}

int DisplayProjection::DeviceLength(int display_length) const {
  return ScaledUp(display_length, fitted_.width, kDisplayWidth);
}

int DisplayProjection::DeviceHeight(int display_height) const {
  return ScaledUp(display_height, fitted_.height, kDisplayHeight);
}

}  // namespace zerathon
