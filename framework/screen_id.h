#pragma once
// Screens are named by number: Form1, Form2, ... Each subsystem of the game declares
// the screens it lays out, so that code refers to them checked by the compiler.
#include <string>

namespace zerathon {

struct ScreenId {
  int number = 0;
  friend bool operator==(const ScreenId&, const ScreenId&) = default;
  friend auto operator<=>(const ScreenId&, const ScreenId&) = default;
};

inline std::string ScreenName(ScreenId id) { return "Form" + std::to_string(id.number); }

}  // namespace zerathon
