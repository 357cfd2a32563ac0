/*
 * Paints a whole figure. DrawFullFigure makes one FigurePainter and frames the head, then passes
 * DrawHead a callback that paints the body in order: legs, uniform, belt, optional chest plates,
 * arms, optional cloak, held item, hands. Later parts cover earlier ones. All sizes scale with the
 * frame's unit u. After DrawHead returns, the rim light follows the silhouette gathered from every
 * Paint call, which is why Detail is used for trims that must not grow that silhouette.
 */
#include "full_figure.h"

#include <cmath>

#include "bust_parts.h"
#include "noise.h"

namespace artgen {
namespace {

void PaintLegs(FigurePainter& p, const HeadFrame& f, const Pose& pose, float light) {
  const float u = f.u;
  for (int i = 0; i < 2; ++i) {
    // Seated, the thighs come towards the viewer: short and broad, lit from above.
    const bool seated = pose.knees[i].y - pose.hips[i].y < u * 2;
    p.Limb(pose.hips[i], pose.knees[i], u * (seated ? 0.75f : 0.68f), u * (seated ? 0.62f : 0.5f), pose.trousers, light);
    // The shin stops 0.3u above the foot so the boot covers its end.
    p.Limb(pose.knees[i], pose.feet[i] - Vec2{0, u * 0.3f}, u * 0.5f, u * 0.36f, pose.trousers, light);
    if (seated) {
      // The thigh's top faces the light; the knee stands forward of the shin.
      const Vec2 lap = (pose.hips[i] + pose.knees[i]) * 0.5f;
      p.Paint(SoftShape(p, Ellipse(lap, u * 0.8f, u * 0.75f), 1), [=](float x, float y) {
        // The light centre is shifted up and left of the lap, so the top of the thigh reads
        // brightest.
        return Tone(pose.trousers, EllipsoidLight({x, y}, lap - Vec2{u * 0.2f, u * 0.5f}, u * 1.0f, u * 1.0f)) * light;
      });
    }
    // Boot: the shaft up the shin and the foot turned out a little.
    const float side = i == 0 ? -1.0f : 1.0f;
    const Vec2 ankle = pose.feet[i] - Vec2{0, u * 0.35f};
    // The boot shaft starts 45% of the way from knee to ankle.
    p.Limb(pose.knees[i] + (ankle - pose.knees[i]) * 0.45f, ankle, u * 0.44f, u * 0.36f, pose.boots, light);
    // side is -1 for the first leg and +1 for the second, so each toe turns outward.
    const Vec2 toe = pose.feet[i] + Vec2{side * u * 0.4f, u * 0.05f};
    p.Limb(ankle, toe, u * 0.36f, u * 0.26f, pose.boots, light);
    if (pose.armour) {
      // The greave runs from just below the knee to 70% of the way down the shin. The knee cap
      // that follows is a Detail, so it does not widen the silhouette.
      const Vec2 a = pose.knees[i] + Vec2{0, u * 0.1f}, b = pose.knees[i] + (ankle - pose.knees[i]) * 0.7f;
      p.Limb(a, b, u * 0.46f, u * 0.38f, Hex(0x3A3634), light);
      p.Detail(SoftShape(p, Circle(pose.knees[i], u * 0.4f, 24), 1), [=](float x, float y) {
        return Tone(Hex(0x4A4440), EllipsoidLight({x, y}, pose.knees[i], u * 0.4f, u * 0.4f)) * light;
      });
    }
  }
}

void PaintArms(FigurePainter& p, const HeadFrame& f, const BustStyle& s, const Pose& pose) {
  const float u = f.u;
  // Shoulders sit 1.6u to either side of the head centre and 1.95u below it.
  const float sw = u * 1.6f, sh = f.c.y + u * 1.95f;
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    const Vec2 shoulder{f.c.x + side * sw, sh};
    p.Limb(shoulder, pose.elbows[i], u * 0.45f, u * 0.36f, s.uniform, s.light);
    p.Limb(pose.elbows[i], pose.hands[i], u * 0.36f, u * 0.28f, s.uniform, s.light);
    // Cuff trim at the wrist.
    const Vec2 d = pose.hands[i] - pose.elbows[i];
    // across is the forearm direction turned a quarter turn and scaled to 0.3u, so the cuff line
    // is 0.6u long. cuff sits 0.25u back from the hand.
    const Vec2 across = Vec2{-d.y, d.x} * (u * 0.3f / Length(d));
    const Vec2 cuff = pose.hands[i] - d * (u * 0.25f / Length(d));
    p.Detail(SoftLine(p, {cuff - across, cuff + across}, u * 0.1f, 0), Tone(s.trim, 0.7f) * s.light, 0.9f);
    if (pose.armour) {
      // The pauldron is tilted by side × 0.35 so both shoulders slope outward. It uses Paint, so
      // it joins the silhouette.
      p.Paint(SoftShape(p, Ellipse(shoulder + Vec2{side * u * 0.1f, -u * 0.05f}, u * 0.7f, u * 0.5f, side * 0.35f), 1),
              [=](float x, float y) {
                return Tone(Hex(0x4A4440), EllipsoidLight({x, y}, shoulder + Vec2{-u * 0.1f, -u * 0.2f}, u * 0.8f, u * 0.6f)) * s.light;
              });
      p.Detail(SoftLine(p, Arc(shoulder + Vec2{0, u * 0.3f}, u * 0.6f, kPi * 1.1f, kPi * 1.9f, 12), u * 0.06f, 0), s.trim * s.light, 0.8f);
    }
  }
}

// Overlapping plates across the chest and belly, each lit along its upper edge.
void PaintChestPlates(FigurePainter& p, const HeadFrame& f, const BustStyle& s, float hem) {
  const float u = f.u;
  const Vec2 c = f.c;
  Mask torso = p.NewMask();
  // The torso clip runs from 2.2u below the head centre down to 1.1u above the hem, so the plate
  // lines end above the belt.
  torso.Fill(RoundedRect(c.x - u * 1.5f, c.y + u * 2.2f, u * 3.0f, hem - c.y - u * 3.3f, u * 0.5f));
  for (int i = 0; i < 4; ++i) {
    // The four plate edges sit 2.5u, 3.35u, 4.2u and 5.05u below the head centre.
    const float y = c.y + u * (2.5f + 0.85f * static_cast<float>(i));
    // The arc is centred 2.2u above y with radius 2.6u, spanning angles 0.68π to 0.32π. Its ends
    // land at about y and its middle sags to y + 0.4u.
    const Contour edge = Arc({c.x, y - u * 2.2f}, u * 2.6f, kPi * 0.68f, kPi * 0.32f, 16);
    Contour below;
    for (Vec2 q : edge) below.push_back({q.x, q.y + u * 0.1f});
    // A dark line just under each edge, with the trim highlight drawn on top of it, makes the
    // plates overlap.
    p.Detail(SoftLine(p, below, u * 0.14f, u * 0.05f).Intersect(torso), Rgb{}, 0.6f);
    p.Detail(SoftLine(p, edge, u * 0.06f, 0).Intersect(torso), Tone(s.trim, 0.7f) * s.light, 0.55f);
  }
}

void PaintHands(FigurePainter& p, const HeadFrame& f, const BustStyle& s, const Pose& pose) {
  const float u = f.u;
  for (int i = 0; i < 2; ++i) {
    const Vec2 d = pose.hands[i] - pose.elbows[i];
    const float angle = std::atan2(d.y, d.x);
    // The hand is pushed 0.12u past the wrist along the forearm, and its ellipse is rotated to the
    // forearm's angle.
    const Vec2 centre = pose.hands[i] + d * (u * 0.12f / Length(d));
    p.Paint(SoftShape(p, Ellipse(centre, u * 0.3f, u * 0.22f, angle), 1), [=](float x, float y) {
      return Tone(s.skin, EllipsoidLight({x, y}, centre - Vec2{u * 0.05f, u * 0.08f}, u * 0.34f, u * 0.3f)) * s.light;
    });
  }
}

void PaintCloak(FigurePainter& p, const HeadFrame& f, const Pose& pose, float light) {
  // floor_y sits just below the lower foot, so both cloak panels reach the same hem.
  const float u = f.u, floor_y = std::max(pose.feet[0].y, pose.feet[1].y) + u * 0.1f;
  const Vec2 c = f.c;
  for (float side : {-1.0f, 1.0f}) {
    const Contour panel = {{c.x + side * u * 0.7f, c.y + u * 1.2f}, {c.x + side * u * 1.9f, c.y + u * 1.7f},
                           {c.x + side * u * 2.6f, c.y + u * 5.0f}, {c.x + side * u * 3.0f, floor_y},
                           {c.x + side * u * 1.3f, floor_y}, {c.x + side * u * 1.0f, c.y + u * 6.0f},
                           {c.x + side * u * 1.25f, c.y + u * 2.6f}};
    Mask m = SoftShape(p, panel, 1);
    p.Paint(m, [=](float x, float y) {
      // Folds fall straight down; the light catches their ridges.
      const float fold = 0.5f + 0.5f * std::sin((x - c.x) / u * 5.0f + Fbm(x / u, y / u * 0.3f, 61u, 2) * 3.0f);
      // The -0.2 × side term lightens the left panel and darkens the right one, matching the key
      // light from the upper left.
      const float k = Clamp01(0.35f + 0.5f * fold - 0.2f * side + 0.1f * (Fbm(x / u * 2, y / u * 0.5f, 63u, 3) - 0.5f));
      return Tone(pose.cloak, k) * light;
    });
  }
}

}  // namespace

void DrawFullFigure(Canvas& canvas, Vec2 head, float size, const BustStyle& s, const Pose& pose) {
  FigurePainter p(canvas);
  const HeadFrame f = FrameOf(head, size, s);
  DrawHead(p, head, size, s, [&] {
    PaintLegs(p, f, pose, s.light);
    // pose.hem is passed on, and the belt is placed 1u above it.
    PaintUniform(p, f, s, pose.hem);
    // A belt at the waist.
    const float belt = pose.hem - f.u * 1.0f;
    p.Detail(SoftShape(p, Rect(head.x - f.u * 1.25f, belt, f.u * 2.5f, f.u * 0.28f), 1), [&](float x, float y) {
      return Tone(Hex(0x1A1614), EllipsoidLight({x, y}, {head.x - f.u * 0.3f, belt}, f.u * 1.6f, f.u)) * s.light;
    });
    p.Detail(SoftShape(p, RoundedRect(head.x - f.u * 0.22f, belt - f.u * 0.02f, f.u * 0.44f, f.u * 0.32f, f.u * 0.05f), 1),
             [&](float, float y) { return Mix(s.trim * 1.4f, s.trim * 0.5f, Clamp01((y - belt) / (f.u * 0.32f))) * s.light; });
    if (pose.armour) PaintChestPlates(p, f, s, pose.hem);
    PaintArms(p, f, s, pose);
    // An all-zero cloak colour means no cloak is drawn.
    if (pose.cloak.r + pose.cloak.g + pose.cloak.b > 0) PaintCloak(p, f, pose, s.light);
    // The held item is painted before the hands, so the hands cover its grip.
    if (pose.held) pose.held(p);
    PaintHands(p, f, s, pose);
  });
  // The rim colour is dimmed to 0.6 × light, and its reach is 0.08u.
  p.AddRimLight(s.rim * (0.6f * s.light), f.u * 0.08f);
}

}  // namespace artgen
