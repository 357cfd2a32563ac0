/*
 * Turns the program's arguments into a CommandLine. Each argument is matched first against the
 * action options, then against every option of every window-setting row. A setting's value is read
 * by its row into `chosen`, and the row's key is recorded once in `chosen_keys`. Settings that
 * options imply are applied only after all arguments, and only for keys no argument chose. The
 * first error stops parsing and returns a Refuse command with one line of reason. The same tables
 * drive the usage text, and SettingsForRun lays the chosen keys' values over the kept settings.
 */
#include "app/command_line.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/program_name.h"
#include "app/window_setting_table.h"
#include "app/window_settings_text.h"
#include "zerathon_version.h"

namespace zerathon {
namespace {

// The options that are no window setting.
struct ActionOption {
  std::string_view short_name;
  std::string_view name;
  CommandLine::Action action;
  std::string_view help;
};
// Both names match in FindActionOption, but only "--" names can carry "=value", so "-h=x" is an
// unknown option.
constexpr ActionOption kActionOptions[] = {
    {"-h", "--help", CommandLine::Action::Help, "show this help and end"},
    {"-v", "--version", CommandLine::Action::Version, "show the version and end"},
};

// Both pointers are null when nothing matched; otherwise `option` is one of `row`'s options.
struct SettingOption {
  const WindowSettingRow* row = nullptr;
  const WindowSettingOption* option = nullptr;
};

// Only long names are compared, and the first matching row wins.
SettingOption FindSettingOption(std::string_view name) {
  for (const WindowSettingRow& row : WindowSettingRows()) {
    for (const WindowSettingOption& option : row.options) {
      if (option.name == name) return {&row, &option};
    }
  }
  return {};
}

const ActionOption* FindActionOption(std::string_view name) {
  for (const ActionOption& option : kActionOptions) {
    if (option.name == name || option.short_name == name) return &option;
  }
  return nullptr;
}

// Every other field keeps its default, so a refusal carries no chosen settings.
CommandLine Refused(std::string why) {
  CommandLine refused;
  refused.action = CommandLine::Action::Refuse;
  refused.refusal = std::move(why);
  return refused;
}

// "--window-size" as "window size", for messages.
std::string OptionNoun(std::string_view option) {
  std::string noun(option.substr(option.find_first_not_of('-')));
  std::replace(noun.begin(), noun.end(), '-', ' ');
  return noun;
}

// One option of the usage text: the option in a column of its own, then its help, each
// further line of which is indented to that column.
void AddUsageLine(std::string& text, const std::string& option, std::string_view help) {
  // With the two leading spaces, a 23-character option still fits with one space of padding
  // (2+23+1 = 26); a 24-character one moves its help to the next line at column 26.
  constexpr std::size_t kHelpColumn = 26;
  text += "  " + option;
  if (2 + option.size() + 1 > kHelpColumn) {
    text += "\n" + std::string(kHelpColumn, ' ');
  } else {
    text += std::string(kHelpColumn - 2 - option.size(), ' ');
  }
  // Each line break in the help starts a new line, indented to the help column.
  for (std::size_t end = help.find('\n'); end != std::string_view::npos; end = help.find('\n')) {
    text += std::string(help.substr(0, end)) + "\n" + std::string(kHelpColumn, ' ');
    help.remove_prefix(end + 1);
  }
  text += std::string(help) + "\n";
}

}  // namespace

bool CommandLine::Chose(std::string_view key) const {
  return std::find(chosen_keys.begin(), chosen_keys.end(), key) != chosen_keys.end();
}

// Action options may appear anywhere, and a later one replaces an earlier one, but parsing goes
// on, so "--help --bogus" is still refused.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine command;
  // Implied settings wait until the end, so an explicit choice beats them even when it comes later
  // on the line.
  std::vector<std::pair<std::string_view, std::string_view>> implied;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view name = arguments[i];
    // "--name=value" and "--name value" are the same.
    std::optional<std::string_view> attached;
    // The split is at the first '=', so "--size=80=x" gives the value "80=x".
    if (const std::size_t equals = name.find('='); name.starts_with("--") && equals != std::string_view::npos) {
      attached = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    if (const ActionOption* action = FindActionOption(name)) {
      if (attached) return Refused("option " + PrintableExcerpt(name) + " takes no value");
      command.action = action->action;
      continue;
    }
    const auto [row, option] = FindSettingOption(name);
    if (option == nullptr) return Refused("unknown option \"" + PrintableExcerpt(name) + "\"");
    // An option without a value name is a flag, and its value comes from fixed_value.
    const bool takes_value = !option->value_name.empty();
    if (attached && !takes_value) return Refused("option " + PrintableExcerpt(name) + " takes no value");
    if (takes_value && !attached && i + 1 >= arguments.size()) {
      return Refused("option " + std::string(name) + " needs a value");
    }
    // The separate form takes the next argument whatever it is, so in "--size --help" the value is
    // "--help".
    const std::string_view value = !takes_value ? option->fixed_value : attached ? *attached : arguments[++i];
    // The row writes into `chosen`, so a later choice of the same setting overwrites an earlier
    // one.
    if (!row->read(value, command.chosen)) {
      return Refused("bad " + OptionNoun(name) + " \"" + PrintableExcerpt(value) + "\"; it takes " + row->accepts);
    }
    // Keys are kept in the order they were first chosen, without duplicates.
    if (!command.Chose(row->key)) command.chosen_keys.push_back(row->key);
    if (!option->implied_key.empty()) implied.emplace_back(option->implied_key, option->implied_value);
  }
  // When two options imply the same key, the first one applied wins, because Chose is then true
  // for it.
  for (const auto& [key, value] : implied) {
    if (command.Chose(key)) continue;
    FindWindowSetting(key)->read(value, command.chosen);
    command.chosen_keys.push_back(key);
  }
  return command;
}

// Setting options get four spaces before their names, the width of "-h, ", so they line up with
// the actions' long names.
std::string UsageText(const FilePlaces& places) {
  std::string text =
      "Usage: " + std::string(kProgramName) + " [OPTION]...\n"
      "Zerathon, a single-player space strategy game.\n\n";
  for (const ActionOption& option : kActionOptions) {
    AddUsageLine(text, std::string(option.short_name) + ", " + std::string(option.name), option.help);
  }
  for (const WindowSettingRow& row : WindowSettingRows()) {
    for (const WindowSettingOption& option : row.options) {
      const std::string value = option.value_name.empty() ? "" : " " + std::string(option.value_name);
      AddUsageLine(text, "    " + std::string(option.name) + value, option.help);
    }
  }
  const auto place = [](const std::optional<std::filesystem::path>& file) {
    return file ? file->string() : std::string("none: there is no home folder to keep it in");
  };
  return text +
         "The window options hold for this run only; the settings file keeps its own.\n\n"
         "Files:\n"
         "  settings  " + place(places.settings) + "\n"
         "  save      " + place(places.save) + "\n"
         "The manual page, with the keys and the settings: man " + std::string(kProgramName) + "\n";
}

std::string VersionText() { return std::string("Zerathon ") + ZERATHON_VERSION + "\n"; }

// Keys that were not chosen keep their kept values; each chosen key's row copies its own field
// from `chosen` into the copy.
WindowSettings SettingsForRun(const WindowSettings& kept, const CommandLine& command) {
  WindowSettings run = kept;
  for (const std::string_view key : command.chosen_keys) FindWindowSetting(key)->copy(command.chosen, run);
  return run;
}

}  // namespace zerathon
