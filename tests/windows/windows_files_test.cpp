// The game's files on Windows: where the save and the settings live, and replacing a
// file whole with the Windows calls (a temporary file of the writer's own, flushed, then
// moved over the old one), as the player meets it through "Save Game".
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/save_path.h"
#include "app/settings_file.h"
#include "campaign/campaign_state.h"
#include "campaign/save_file.h"
#include "framework/atomic_file.h"
#include "tests/support/test_game.h"

namespace zerathon::testing {
namespace {

namespace fs = std::filesystem;
using namespace campaign;

// Reads in binary so CRLF line ends arrive unchanged; a file that cannot be opened yields an empty
// string.
std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWhole(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// Sorted, so the lists compare equal whatever order the folder is listed in.
std::vector<std::wstring> Entries(const fs::path& folder) {
  std::vector<std::wstring> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().wstring());
  std::sort(names.begin(), names.end());
  return names;
}

// A fresh folder for each test under the system's temporary folder, removed after it.
class WindowsFilesTest : public TestGame {
 protected:
  // The folder is named after the running test, so tests never share one, and it is emptied first
  // in case an earlier run left files behind.
  WindowsFilesTest()
      : folder(fs::temp_directory_path() /
               (std::string("zerathon_windows_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        file(folder / "savegame.dat") {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  // Tests leave read-only files behind; clearing the attribute on each entry lets remove_all
  // delete them, and the error code keeps a failed removal from throwing out of the destructor.
  ~WindowsFilesTest() override {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  fs::path folder;
  fs::path file;
};

// Sets (or, with nullptr, removes) an environment variable for one scope.
class ScopedVariable {
 public:
  // The old value is saved, then put back by the destructor; an empty value removes the variable,
  // so nullptr, or restoring a variable that was not set, leaves it unset.
  ScopedVariable(const wchar_t* name, const wchar_t* value) : name_(name) {
    if (const wchar_t* old = _wgetenv(name)) old_ = old;
    _wputenv_s(name_, value != nullptr ? value : L"");
  }
  ~ScopedVariable() { _wputenv_s(name_, old_.c_str()); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const wchar_t* name_;
  std::wstring old_;
};

TEST(WindowsPathsTest, TheSaveLivesInTheGamesFolderOnDriveC) {
  EXPECT_EQ(UserSavePath(), fs::path(L"c:\\Zerathon\\savegame.dat"));
}

TEST(WindowsPathsTest, TheSettingsLiveInTheRoamingApplicationData) {
  {
    ScopedVariable app_data(L"APPDATA", L"D:\\Profiles\\Kell\\Roaming");
    EXPECT_EQ(DefaultSettingsPath(), fs::path(L"D:\\Profiles\\Kell\\Roaming\\Zerathon\\settings.ini"));
  }
  // A variable that names no absolute folder gives the shell's own answer.
  for (const wchar_t* value : {static_cast<const wchar_t*>(nullptr), L"relative\\folder"}) {
    ScopedVariable app_data(L"APPDATA", value);
    const std::optional<fs::path> path = DefaultSettingsPath();
    ASSERT_TRUE(path.has_value());
    EXPECT_TRUE(path->is_absolute()) << path->string();
    EXPECT_EQ(path->filename(), fs::path(L"settings.ini"));
    EXPECT_EQ(path->parent_path().filename(), fs::path(L"Zerathon"));
  }
}

// A user folder named in any script: the settings are written and read back, and the
// path is told in UTF-8.
TEST_F(WindowsFilesTest, SettingsInAUserFolderNamedInAnyScript) {
  // A folder name with accented Latin letters and CJK characters, so the settings path cannot be
  // written in plain ASCII.
  const fs::path app_data = folder / L"Zo\u00EB \u00D8deg\u00E5rd \u8266\u9577";
  ScopedVariable variable(L"APPDATA", app_data.c_str());
  const std::optional<fs::path> path = DefaultSettingsPath();
  ASSERT_TRUE(path.has_value());
  WindowSettings settings;
  settings.width = 1280;
  settings.height = 960;
  ASSERT_TRUE(WriteSettingsFile(*path, settings));
  const SettingsRead read = ReadSettingsFile(*path);
  EXPECT_FALSE(read.problem.has_value());
  EXPECT_EQ(read.settings.width, 1280);
  // The narrow form of the returned path must carry that folder name as UTF-8 bytes.
  EXPECT_NE(path->string().find("Zo\xC3\xAB \xC3\x98" "deg\xC3\xA5" "rd \xE8\x89\xA6\xE9\x95\xB7"), std::string::npos);
}

TEST_F(WindowsFilesTest, ANewFileIsWrittenInAFolderMadeForIt) {
  const fs::path nested = folder / "made" / "for it" / "savegame.dat";
  ASSERT_TRUE(ReplaceFileContents(nested, "\"Kell\"\r\n"));
  EXPECT_EQ(ReadWhole(nested), "\"Kell\"\r\n");
  EXPECT_EQ(Entries(nested.parent_path()), std::vector<std::wstring>{L"savegame.dat"});
}

TEST_F(WindowsFilesTest, ReplacingLeavesTheNewBytesWholeAndNoTemporaryFile) {
  // Replacing a 100000-byte file with a short file, an empty one and a longer one checks that no
  // tail of earlier contents survives and that no temporary file remains after each.
  WriteWhole(file, std::string(100000, 'o'));
  for (const std::string& bytes : {std::string("\"new\"\r\n"), std::string(), std::string(300000, 'n')}) {
    ASSERT_TRUE(ReplaceFileContents(file, bytes));
    EXPECT_EQ(ReadWhole(file), bytes);
    EXPECT_EQ(Entries(folder), std::vector<std::wstring>{L"savegame.dat"});
  }
}

TEST_F(WindowsFilesTest, AReadOnlyFileIsKept) {
  WriteWhole(file, "kept");
  ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
  // Replacement fails on a read-only file, leaving its bytes and no temporary file behind.
  EXPECT_FALSE(ReplaceFileContents(file, "new"));
  EXPECT_EQ(ReadWhole(file), "kept");
  EXPECT_EQ(Entries(folder), std::vector<std::wstring>{L"savegame.dat"});
}

TEST_F(WindowsFilesTest, AFolderInTheFilesPlaceIsNotReplaced) {
  // The folder holds an entry, so it is not empty; the replacement fails and leaves the folder and
  // its contents as they were.
  fs::create_directories(file / "inside");
  EXPECT_FALSE(ReplaceFileContents(file, "new"));
  EXPECT_TRUE(fs::is_directory(file / "inside"));
  EXPECT_EQ(Entries(folder), std::vector<std::wstring>{L"savegame.dat"});
}

TEST_F(WindowsFilesTest, LeftoversOfEndedWritersGoButAFileInUseStays) {
  // Our own id can only be an earlier process's; another writer holds its file open.
  const std::wstring own = L"savegame.dat.tmp." + std::to_wstring(GetCurrentProcessId()) + L".3";
  const std::wstring held = L"savegame.dat.tmp.1.0";
  const std::wstring unrelated = L"savegame.dat.tmp.notes";
  for (const std::wstring& name : {own, held, unrelated}) WriteWhole(folder / name, "left");
  // A share mode of zero keeps every other open out while the handle lives, so this file cannot be
  // removed during the replacement.
  HANDLE holder = CreateFileW((folder / held).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(ReplaceFileContents(file, "new"));
  CloseHandle(holder);
  EXPECT_EQ(ReadWhole(file), "new");
  EXPECT_EQ(Entries(folder), (std::vector<std::wstring>{L"savegame.dat", held, unrelated}));
}

TEST_F(WindowsFilesTest, SaveGameWritesTheFourteenLinesOrShowsTheNotice) {
  StartNewCampaign("Admiral Kell", "5,000");
  ASSERT_TRUE(SaveCampaign(screens, file));
  const std::string saved = ReadWhole(file);
  EXPECT_EQ(saved, SaveFileContents(screens));
  EXPECT_TRUE(saved.starts_with("\"Admiral Kell\"\r\n\"5,000\"\r\n"));
  std::size_t lines = 0;
  // Counts CRLF pairs, stepping past each one found; the save must end each of its fourteen lines
  // with one.
  for (std::size_t at = saved.find("\r\n"); at != std::string::npos; at = saved.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 14u);
  EXPECT_FALSE(Visible(kSaveFailedNotice));

  // With the file read-only and the name changed, a failed save must show the notice and leave the
  // earlier bytes untouched.
  ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
  screens.SetCaption(PlayerName, "Someone Else");
  EXPECT_FALSE(SaveCampaign(screens, file));
  EXPECT_TRUE(Visible(kSaveFailedNotice));
  EXPECT_EQ(ReadWhole(file), saved);
}

}  // namespace
}  // namespace zerathon::testing
