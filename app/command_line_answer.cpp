#include "app/command_line_answer.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "app/program_name.h"

namespace zerathon {
namespace {

// Status 1, as for a game that could not start; 2 is kept for a bad command line.
constexpr int kWriteFailed = 1;
constexpr int kRefused = 2;

// Writes the whole text and flushes it; false, with errno telling why, when any of it
// did not reach the stream's file.
bool WriteWhole(std::FILE* stream, const std::string& text) {
  return std::fputs(text.c_str(), stream) >= 0 && std::fflush(stream) == 0 && !std::ferror(stream);
}

int Answer(std::FILE* out, std::FILE* errors, const std::string& text, const char* what) {
  if (WriteWhole(out, text)) return 0;
  const int why = errno;
  std::fprintf(errors, "%s: the %s could not be written: %s\n", std::string(kProgramName).c_str(), what,
               std::strerror(why));
  return kWriteFailed;
}

}  // namespace

std::optional<int> AnswerCommandLine(const CommandLine& command, const FilePlaces& places, std::FILE* out,
                                     std::FILE* errors) {
  switch (command.action) {
    case CommandLine::Action::Help:
      return Answer(out, errors, UsageText(places), "help");
    case CommandLine::Action::Version:
      return Answer(out, errors, VersionText(), "version");
    case CommandLine::Action::Refuse:
      WriteWhole(errors, std::string(kProgramName) + ": " + command.refusal + "\n" + UsageText(places));
      return kRefused;
    case CommandLine::Action::Play:
      break;
  }
  return std::nullopt;
}

}  // namespace zerathon
