#pragma once
// The program's name, as it is called on the command line, names its folders in the
// user's home and starts each line it writes on standard error.
#include <cstdio>
#include <string_view>

namespace zerathon {

inline constexpr std::string_view kProgramName = "zerathon";

// Writes "zerathon: <line>" and a line end to standard error.
inline void Tell(std::string_view line) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(kProgramName.size()), kProgramName.data(),
               static_cast<int>(line.size()), line.data());
}

}  // namespace zerathon
