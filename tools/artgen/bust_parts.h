#pragma once
// The pieces the bust painter puts together: face, features, beard, hair and uniform.
#include "bust.h"
#include "mask.h"

namespace artgen {

// Where a head sits: its centre, half its height and half its width, in canvas pixels.
struct HeadFrame {
  Vec2 c;
  float u = 1;
  float hw = 1;
};

// A soft-edged filled shape: the outline filled and blurred by `blur` pixels.
Mask SoftShape(const FigurePainter& painter, const Contour& outline, float blur);
// A soft-edged line along the points.
Mask SoftLine(const FigurePainter& painter, const Contour& points, float width, float blur);

Contour FaceOutline(const HeadFrame& f, const BustStyle& s);
// Skin of the face and ears, shaded as a rounded form with warm cheeks.
void PaintFace(FigurePainter& painter, const HeadFrame& f, const BustStyle& s, const Mask& face);
// Eyes, brows, nose, mouth and the lines of age, clipped to the face.
void PaintFeatures(FigurePainter& painter, const HeadFrame& f, const BustStyle& s, const Mask& face);
void PaintBeard(FigurePainter& painter, const HeadFrame& f, const BustStyle& s);

struct HairShapes {
  Mask back;    // behind the neck and shoulders
  Mask front;   // over the head and face
  Vec2 crown;   // where the strands start
};
HairShapes ShapeHair(const FigurePainter& painter, const HeadFrame& f, const BustStyle& s);
// Hair with volume, strands and a sheen; `shade` dims hair that lies behind.
void PaintHair(FigurePainter& painter, const Mask& hair, const HeadFrame& f, const BustStyle& s, Vec2 crown,
               float shade);

// The frame of a head `size` pixels high centred at `head`.
HeadFrame FrameOf(Vec2 head, float size, const BustStyle& s);

// Shoulders and chest in uniform, with collar, trim and badge. With a hem (a canvas row)
// the jacket narrows to the waist and ends there; without, it runs off the canvas.
void PaintUniform(FigurePainter& painter, const HeadFrame& f, const BustStyle& s, float hem = 0);

}  // namespace artgen
