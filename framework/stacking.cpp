/*
 * Maps an element to its drawing layer and says whether it takes clicks; drawing and hit testing
 * share both.
 */
#include "framework/stacking.h"

namespace zerathon {

int StackingLayer(const ElementDef& def) {
  switch (def.kind) {
    case ElementKind::Shape:
      return def.filled ? 0 : 2;
    case ElementKind::Label:
      return 1;
    case ElementKind::Line:
      return 2;
    case ElementKind::PictureBox:
    case ElementKind::TextBox:
      return 3;
  }
  // Reached only for a kind value outside the enum, which is placed on the top layer.
  return 3;
}

bool ReceivesClicks(ElementKind kind) { return kind != ElementKind::Shape && kind != ElementKind::Line; }

}  // namespace zerathon
