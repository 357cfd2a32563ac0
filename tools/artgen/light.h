#pragma once
// Additive light sources: soft glows, star points and lens spikes.
#include "canvas.h"
#include "geometry.h"

namespace artgen {

// Gaussian core of the given radius with a wide, faint halo around it.
void AddGlow(Canvas& canvas, Vec2 centre, float radius, Rgb color, float halo = 0.25f);
// A point of light splatted over the neighbouring pixels by its sub-pixel position.
void AddPoint(Canvas& canvas, Vec2 centre, Rgb color);
// Thin crossed rays through the centre, fading towards their ends.
void AddSpikes(Canvas& canvas, Vec2 centre, float length, Rgb color, int rays = 4, float angle = 0.0f);

}  // namespace artgen
