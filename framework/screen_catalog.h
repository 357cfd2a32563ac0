#pragma once
// The set of screen layouts the game is made of, one per screen name. It checks
// each layout as it is added, so a misspelt name fails at start-up and in tests.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/screen_layout.h"

namespace zerathon {

class ScreenCatalog {
 public:
  // Adds a layout; throws std::logic_error when it is malformed or its screen is
  // already defined. See LayoutProblems for what is checked.
  void Add(ScreenLayout layout);
  const ScreenLayout* Find(ScreenId id) const;
  std::vector<const ScreenLayout*> All() const;

 private:
  std::array<std::unique_ptr<ScreenLayout>, kScreenCount + 1> layouts_{};
};

// Everything wrong with a layout: duplicate or malformed element names, boxes
// outside the screen (one pixel beyond is allowed), pictures that are not in the
// catalogue, focus order entries that name no focusable element, handlers on
// elements that cannot take clicks. Empty when the layout is sound.
std::vector<std::string> LayoutProblems(const ScreenLayout& layout);

}  // namespace zerathon
