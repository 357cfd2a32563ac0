// Where settings.ini lives on Windows: %APPDATA%\Zerathon, the user's roaming
// application data; the shell's own answer when the variable names no absolute folder.
#include <shlobj.h>
#include <windows.h>

#include <cstdlib>

#include "app/settings_file.h"

namespace zerathon {
namespace {

std::optional<std::filesystem::path> RoamingAppData() {
  if (const wchar_t* variable = _wgetenv(L"APPDATA"); variable != nullptr && *variable != L'\0') {
    const std::filesystem::path folder(variable);
    if (folder.is_absolute()) return folder;
  }
  PWSTR known = nullptr;
  std::optional<std::filesystem::path> folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &known))) folder = known;
  CoTaskMemFree(known);
  return folder;
}

}  // namespace

std::optional<std::filesystem::path> DefaultSettingsPath() {
  const std::optional<std::filesystem::path> folder = RoamingAppData();
  if (!folder) return std::nullopt;
  return *folder / L"Zerathon" / L"settings.ini";
}

}  // namespace zerathon
