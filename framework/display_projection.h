#pragma once
// Maps the 1024x768 display onto the device pixels it fills in a window. Every edge
// snaps to a whole device pixel, so boxes that meet on the display still meet on the
// device and a one-pixel frame stays a solid line; a device pixel maps back to the
// display pixel whose edges put it there. Pure arithmetic: it draws nothing and
// decides no layout (line breaks, hit testing and the caret stay at display size).
#include "framework/geometry.h"

namespace zerathon {

class DisplayProjection {
 public:
  // One device pixel per display pixel, the display at the device's top-left corner.
  constexpr DisplayProjection() = default;
  // The display stretched over `fitted`, a box of device pixels.
  explicit DisplayProjection(const Rect& fitted);

  const Rect& Fitted() const { return fitted_; }
  bool IsIdentity() const { return fitted_ == kDisplay; }
  // One device pixel per display pixel, wherever the display lies (bars may offset it).
  bool IsUnscaled() const { return fitted_.width == kDisplayWidth && fitted_.height == kDisplayHeight; }
  // Device pixels per display pixel.
  double Scale() const { return static_cast<double>(fitted_.width) / kDisplayWidth; }

  int DeviceX(int display_x) const;
  int DeviceY(int display_y) const;
  // The inverse of DeviceX and DeviceY: the last display pixel whose left (top) edge
  // snaps to `device_x` (`device_y`) or before it. A device pixel drawn as part of a
  // box thus maps into that box, however its edges rounded.
  int DisplayX(int device_x) const;
  int DisplayY(int device_y) const;
  // The device pixels a display box covers; a box that is not empty covers at least
  // one device pixel each way, so thin frames never vanish when the display shrinks.
  Rect ToDevice(const Rect& display_box) const;
  // A display length in device pixels, rounded up: what a picture of that size needs.
  // Across, and (DeviceHeight) down, since the two scales round apart.
  int DeviceLength(int display_length) const;
  int DeviceHeight(int display_height) const;

  friend bool operator==(const DisplayProjection&, const DisplayProjection&) = default;

 private:
  Rect fitted_ = kDisplay;
};

}  // namespace zerathon
