#pragma once
// Answers a command line that asks for no game: the help, the version, or a refusal
// with the usage, written to the streams it is given, and the exit status. A stream
// that cannot take the text (a full device) makes it an error. It opens no window.
#include <cstdio>
#include <optional>

#include "app/command_line.h"

namespace zerathon {

// The exit status after answering; none for a command line that asks to play.
std::optional<int> AnswerCommandLine(const CommandLine& command, const FilePlaces& places, std::FILE* out,
                                     std::FILE* errors);

}  // namespace zerathon
