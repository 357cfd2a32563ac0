/*
 * Builds a painted head in back-to-front layers and wraps it as a shoulders-up figure. DrawBust
 * works out the head frame and hands DrawHead a callback that paints the uniform, then adds a rim
 * light over everything painted so far. DrawHead shapes the hair once, paints its back part, the
 * neck and its jaw shadow, runs the callback, and then paints the face, features, beard and front
 * hair, so each later layer covers the earlier ones.
 */
#include "bust.h"

#include <algorithm>

#include "bust_parts.h"

namespace artgen {

void DrawHead(FigurePainter& p, Vec2 head, float size, const BustStyle& s, const std::function<void()>& body) {
  const HeadFrame f = FrameOf(head, size, s);
  const float u = f.u;
  Mask face = p.NewMask();
  face.Fill(FaceOutline(f, s));
  const HairShapes hair = ShapeHair(p, f, s);
  // The back hair is painted at 0.55 shade, which also makes PaintHair skip its loose strands,
  // since those are drawn only at full shade.
  PaintHair(p, hair.back, f, s, hair.crown, 0.55f);

  // Neck, in the shadow the jaw casts down and to the right.
  const float nw = f.hw * (s.feminine ? 0.42f : 0.5f);
  Mask neck = p.NewMask();
  neck.Fill(Contour{{head.x - nw, head.y + u * 0.4f}, {head.x - nw * 1.08f, head.y + u * 1.7f},
                    {head.x + nw * 1.08f, head.y + u * 1.7f}, {head.x + nw, head.y + u * 0.4f}});
  const Vec2 top{head.x, head.y}, bottom{head.x, head.y + u * 2};
  p.Paint(neck, [=](float x, float y) { return Tone(s.skin * 0.92f, CylinderLight({x, y}, top, bottom, nw)) * s.light; });
  // The face mask is shifted down and right, blurred, and kept only where it overlaps the neck,
  // giving a shadow under the jaw.
  Mask jaw_shadow = Shifted(face, u * 0.08f, u * 0.2f);
  jaw_shadow.Blur(std::max(1, static_cast<int>(u * 0.04f)));
  p.Detail(jaw_shadow.Intersect(neck), Tone(s.skin, 0.0f) * s.light, 0.8f);

  // The body goes after the neck so the collar covers the neck's base, but before the face so the
  // chin sits over the collar.
  body();

  PaintFace(p, f, s, face);
  PaintFeatures(p, f, s, face);
  PaintBeard(p, f, s);
  // The hair shades the forehead beneath it.
  Mask hair_shadow = Shifted(hair.front, u * 0.05f, u * 0.1f);
  hair_shadow.Blur(std::max(1, static_cast<int>(u * 0.05f)));
  p.Detail(hair_shadow.Intersect(face), Tone(s.skin, 0.0f) * s.light, 0.5f);
  PaintHair(p, hair.front, f, s, hair.crown, 1.0f);
}

// u is half the head size and hw the half width: size 200 gives u 100 and hw 74 at head_width 1.
HeadFrame FrameOf(Vec2 head, float size, const BustStyle& s) {
  const float u = size / 2;
  return {head, u, u * 0.74f * s.head_width};
}

void DrawBust(Canvas& canvas, Vec2 head, float size, const BustStyle& s) {
  FigurePainter p(canvas);
  const HeadFrame f = FrameOf(head, size, s);
  DrawHead(p, head, size, s, [&] { PaintUniform(p, f, s); });
  p.AddRimLight(s.rim * (0.6f * s.light), f.u * 0.07f);
}

}  // namespace artgen
