#pragma once
// Where in the sources something was written, as the layout checks and the screen
// manager's errors name it.
#include <source_location>
#include <string>

namespace zerathon {

// "campaign/command_screen.cpp:51": the last folder and the file, enough to find it.
std::string SourcePlace(const char* file, unsigned line);
inline std::string SourcePlace(const std::source_location& where) { return SourcePlace(where.file_name(), where.line()); }

}  // namespace zerathon
