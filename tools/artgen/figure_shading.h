#pragma once
// Shading shared by the painted figures: a key light from the upper left, cool shadows and
// warm lights of a base colour, rounded forms and a back light along the silhouette.
#include <functional>

#include "canvas.h"
#include "geometry.h"
#include "mask.h"

namespace artgen {

// Key light in [0, 1] on an ellipsoid of radii rx, ry centred at c, seen at p.
float EllipsoidLight(Vec2 p, Vec2 c, float rx, float ry, float wrap = 0.35f);
// Key light on a round limb along a-b whose half width at p is radius.
float CylinderLight(Vec2 p, Vec2 a, Vec2 b, float radius, float wrap = 0.35f);
// The base colour in shadow (k = 0, cooler), as it is (k = 0.6) and in full light (k = 1, warmer).
Rgb Tone(Rgb base, float k);
// Outline of a limb from a (half width ra) to b (half width rb) with round ends.
Contour LimbOutline(Vec2 a, Vec2 b, float ra, float rb);
// The mask moved by (dx, dy): the shadow a shape casts on what lies behind it.
Mask Shifted(const Mask& mask, float dx, float dy);

// Paints a figure on a canvas and keeps its silhouette, which the back light follows.
// It does not know anatomy: the bust and commander painters decide the shapes.
class FigurePainter {
 public:
  explicit FigurePainter(Canvas& canvas);

  Canvas& canvas() { return canvas_; }
  int width() const { return canvas_.width(); }
  int height() const { return canvas_.height(); }
  Mask NewMask() const { return Mask(canvas_.width(), canvas_.height()); }
  const Mask& silhouette() const { return silhouette_; }

  // Paints a part of the figure, which joins the silhouette.
  void Paint(const Mask& mask, const std::function<Rgb(float x, float y)>& shader, float opacity = 1.0f);
  void Paint(const Mask& mask, Rgb colour, float opacity = 1.0f);
  // Paints a detail over the figure without growing the silhouette.
  void Detail(const Mask& mask, const std::function<Rgb(float x, float y)>& shader, float opacity = 1.0f);
  void Detail(const Mask& mask, Rgb colour, float opacity = 1.0f);
  // A tapered round limb shaded as a cylinder, with a little cloth texture.
  void Limb(Vec2 a, Vec2 b, float ra, float rb, Rgb base, float light = 1.0f);
  // Light from behind and to the right, along the right-hand edges of the silhouette.
  void AddRimLight(Rgb colour, float reach);

 private:
  void Join(const Mask& mask);

  Canvas& canvas_;
  Mask silhouette_;
};

}  // namespace artgen
