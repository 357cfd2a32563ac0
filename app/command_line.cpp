#include "app/command_line.h"

#include "app/program_name.h"
#include "zerathon_version.h"

namespace zerathon {
namespace {

CommandLine Refused(std::string why) {
  CommandLine refused;
  refused.action = CommandLine::Action::Refuse;
  refused.refusal = std::move(why);
  return refused;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine command;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view option = arguments[i];
    // "--name=value" and "--name value" are the same.
    std::optional<std::string_view> attached;
    if (const std::size_t equals = option.find('='); option.starts_with("--") && equals != std::string_view::npos) {
      attached = option.substr(equals + 1);
      option = option.substr(0, equals);
    }
    const bool takes_value = option == "--window-size" || option == "--scaling";
    if (attached && !takes_value) return Refused("option " + PrintableExcerpt(option) + " takes no value");
    std::string_view value;
    if (takes_value) {
      if (!attached && i + 1 >= arguments.size()) return Refused("option " + std::string(option) + " needs a value");
      value = attached ? *attached : arguments[++i];
    }
    if (option == "--help" || option == "-h") {
      command.action = CommandLine::Action::Help;
    } else if (option == "--version") {
      command.action = CommandLine::Action::Version;
    } else if (option == "--fullscreen" || option == "--windowed") {
      command.fullscreen = option == "--fullscreen";
    } else if (option == "--window-size") {
      command.window_size = ParseWindowSize(value);
      if (!command.window_size) return Refused("bad window size \"" + PrintableExcerpt(value) + "\"");
    } else if (option == "--scaling") {
      command.scaling = ParseScalingMode(value);
      if (!command.scaling) return Refused("bad scaling \"" + PrintableExcerpt(value) + "\"");
    } else {
      return Refused("unknown option \"" + PrintableExcerpt(option) + "\"");
    }
  }
  return command;
}

std::string UsageText() {
  return "Usage: " + std::string(kProgramName) + " [options]\n"
         "  --fullscreen          start full screen\n"
         "  --windowed            start in a window\n"
         "  --window-size WxH     start in a window of W by H pixels (at least " +
         WindowSizeText(kMinimumWindowWidth, kMinimumWindowHeight) +
         ")\n"
         "  --scaling sharp|integer\n"
         "                        sharp: the screens drawn at the window's size;\n"
         "                        integer: the game's own pixels, the largest whole multiple\n"
         "  --help                show this and end\n"
         "  --version             show the version and end\n"
         "These apply to this run only; the window settings kept in settings.ini stay as they are.\n";
}

std::string VersionText() { return std::string("Zerathon ") + ZERATHON_VERSION + "\n"; }

WindowSettings SettingsForRun(const WindowSettings& kept, const CommandLine& command) {
  WindowSettings run = kept;
  if (command.window_size) {
    run.width = command.window_size->width;
    run.height = command.window_size->height;
    run.fullscreen = false;
  }
  if (command.fullscreen) run.fullscreen = *command.fullscreen;
  if (command.scaling) run.scaling = *command.scaling;
  return run;
}

}  // namespace zerathon
