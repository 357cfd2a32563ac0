#include "campaign/save_file.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "campaign/campaign_state.h"
#include "campaign/command_screen.h"
#include "campaign/picture_stores.h"
#include "campaign/sector_catalog.h"
#include "tests/support/test_game.h"

namespace zerathon::testing {
namespace {

namespace fs = std::filesystem;
using namespace campaign;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<std::string> FolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Sets (or, with nullptr, removes) an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedEnv() { Set(old_ ? old_->c_str() : nullptr); }

 private:
  void Set(const char* value) {
    if (value != nullptr) {
      setenv(name_, value, 1);
    } else {
      unsetenv(name_);
    }
  }

  const char* name_;
  std::optional<std::string> old_;
};

class SaveFileTest : public TestGame {
 protected:
  SaveFileTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = fs::temp_directory_path() /
             ("zerathon_save_" + std::string(info->name()) + "_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    file = folder / "savegame.dat";
  }
  ~SaveFileTest() override {
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(folder, ignored);
  }

  void StartCampaign(std::string_view name, std::string_view credits) {
    StartNewCampaign(name, credits);
  }

  // A failed save shows the notice, keeps the previous save and changes no field.
  void ExpectFailedSaveChangedNothing(const fs::path& target, std::string_view previous) {
    const std::string fields = SaveFileContents(screens);
    EXPECT_FALSE(SaveCampaign(screens, target));
    EXPECT_TRUE(Visible(kSaveFailedNotice));
    EXPECT_EQ(fs::is_regular_file(target) ? ReadFile(target) : "", previous);
    EXPECT_EQ(SaveFileContents(screens), fields);
    EXPECT_TRUE(Visible(Form5));
    Click({kSaveFailedNotice, "Picture1"});
    EXPECT_FALSE(Visible(kSaveFailedNotice));
    EXPECT_FALSE(screens.ProgramEnded());
  }

  fs::path folder;
  fs::path file;
};

constexpr std::string_view kPreviousSave = "\"an earlier save\"\r\n";

TEST_F(SaveFileTest, LinesHoldTheFieldsExactlyInTheirOrder) {
  StartCampaign("Kay \"Ace\" Ødegård", "1,250");
  screens.SetCaption(BlasterStrength, "40");
  screens.SetCaption(ShieldStrength, "-2");
  screens.SetCaption(CurrentLocation, "C4");
  screens.SetCaption(ResearchPoints, "");
  screens.SetCaption(ScienceReport, "   Two  blanks.");
  screens.SetCaption(TacticalReport, "tactical");
  screens.SetCaption(SectorInfoText, "info");
  CopyPicture(screens, {Form18, "Picture1"}, StarshipPicture);
  CopyPicture(screens, campaign::kEmptyStorePicture, CargoPicture);
  EXPECT_EQ(SaveFileContents(screens),
            "\"Kay \"Ace\" Ødegård\"\r\n"
            "\"1,250\"\r\n"
            "\"40\"\r\n"
            "\"N/A\"\r\n"
            "\"-2\"\r\n"
            "\"C4\"\r\n"
            "\"Nothing\"\r\n"
            "\"\"\r\n"
            "\"   Two  blanks.\"\r\n"
            "\"tactical\"\r\n"
            "\"info\"\r\n"
            "plan_halcyon\r\n"
            "sector_sol\r\n"
            "\r\n");
}

TEST_F(SaveFileTest, SaveGameRightAfterTheStartWritesTheStartingCampaign) {
  ScopedEnv xdg("XDG_DATA_HOME", folder.c_str());
  StartCampaign("Kay", "1,500");
  Click(campaign::SaveGameCommand);
  EXPECT_FALSE(Visible(kSaveFailedNotice));
  const SectorEntry& home = HomeSector();
  const std::string expected = "\"Kay\"\r\n\"1,500\"\r\n\"N/A\"\r\n\"N/A\"\r\n\"N/A\"\r\n"
                               "\x22\x4E\x2F\x41\x22\x0D\x0A"  // line 6: no ship, no location
                               "\"Nothing\"\r\n\"50\"\r\n\"" + std::string(home.science) + "\"\r\n\"" +
                               std::string(home.tactical) + "\"\r\n\"" + std::string(home.info) +
                               "\"\r\n\r\nsector_sol\r\ncargo_empty\r\n";
  EXPECT_EQ(ReadFile(folder / "zerathon" / "savegame.dat"), expected);
  EXPECT_EQ(FolderEntries(folder / "zerathon"), std::vector<std::string>{"savegame.dat"});
}

TEST_F(SaveFileTest, EmptyNameIsTwoQuotesAndSavingTwiceKeepsOnlyTheSecond) {
  StartCampaign("Kay", "5000");
  screens.SetCaption(PlayerName, "");
  ASSERT_TRUE(SaveCampaign(screens, file));
  EXPECT_EQ(ReadFile(file).substr(0, 4), "\x22\x22\x0D\x0A");
  screens.SetCaption(PlayerName, "A much longer commander name than before");
  screens.SetCaption(Credits, "1");
  ASSERT_TRUE(SaveCampaign(screens, file));
  EXPECT_EQ(ReadFile(file), SaveFileContents(screens));
  EXPECT_FALSE(Visible(kSaveFailedNotice));
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"savegame.dat"});
}

TEST_F(SaveFileTest, MissingFoldersAreCreated) {
  StartCampaign("Kay", "5000");
  const fs::path deep = folder / "a" / "b" / "savegame.dat";
  ASSERT_TRUE(SaveCampaign(screens, deep));
  EXPECT_EQ(ReadFile(deep), SaveFileContents(screens));
  EXPECT_FALSE(Visible(kSaveFailedNotice));
}

TEST_F(SaveFileTest, FolderThatCannotBeMadeFails) {
  StartCampaign("Kay", "5000");
  WriteFile(folder / "zerathon", "a file where the folder should be");
  ExpectFailedSaveChangedNothing(folder / "zerathon" / "savegame.dat", "");
  EXPECT_EQ(ReadFile(folder / "zerathon"), "a file where the folder should be");
}

TEST_F(SaveFileTest, DirectoryInPlaceOfTheFileFailsAndIsLeftAlone) {
  StartCampaign("Kay", "5000");
  fs::create_directory(file);
  WriteFile(file / "inside", "kept");
  ExpectFailedSaveChangedNothing(file, "");
  EXPECT_EQ(ReadFile(file / "inside"), "kept");
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"savegame.dat"});
}

TEST_F(SaveFileTest, ReadOnlyFolderKeepsThePreviousSave) {
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
  StartCampaign("Kay", "5000");
  WriteFile(file, kPreviousSave);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  ExpectFailedSaveChangedNothing(file, kPreviousSave);
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"savegame.dat"});
}

// The same refusal as a read-only folder, but one that also stops root: the
// temporary file's name is taken by a folder.
TEST_F(SaveFileTest, TemporaryFileThatCannotBeCreatedKeepsThePreviousSave) {
  StartCampaign("Kay", "5000");
  WriteFile(file, kPreviousSave);
  fs::create_directory(folder / "savegame.dat.tmp");
  ExpectFailedSaveChangedNothing(file, kPreviousSave);
  EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{"savegame.dat", "savegame.dat.tmp"}));
}

// A write that the system refuses half-way, as on a full disk: the file size limit
// stops the temporary file after a few bytes.
TEST_F(SaveFileTest, WriteFailingHalfWayKeepsThePreviousSave) {
  StartCampaign("Kay", "5000");
  WriteFile(file, kPreviousSave);
  rlimit old_limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved = SaveCampaign(screens, file);
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_FALSE(saved);
  EXPECT_TRUE(Visible(kSaveFailedNotice));
  EXPECT_EQ(ReadFile(file), kPreviousSave);
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"savegame.dat"});
}

TEST_F(SaveFileTest, SaveGameWithoutAHomeFolderShowsTheNotice) {
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  ScopedEnv home("HOME", nullptr);
  StartCampaign("Kay", "5000");
  Click(campaign::SaveGameCommand);
  EXPECT_TRUE(Visible(kSaveFailedNotice));
  EXPECT_EQ(screens.Caption({kSaveFailedNotice, "Label1"}), "The game could not be saved.");
  Click({kSaveFailedNotice, "Picture1"});
  EXPECT_FALSE(Visible(kSaveFailedNotice));
  EXPECT_TRUE(Visible(Form5));
}

TEST(SavePath, FollowsTheDataHomeRules) {
  struct Case {
    const char* xdg_data_home;
    const char* home;
    std::optional<fs::path> path;
  };
  const Case cases[] = {
      {"/data", "/home/kay", fs::path("/data/zerathon/savegame.dat")},
      {nullptr, "/home/kay", fs::path("/home/kay/.local/share/zerathon/savegame.dat")},
      {"", "/home/kay", fs::path("/home/kay/.local/share/zerathon/savegame.dat")},
      {"relative/data", "/home/kay", fs::path("/home/kay/.local/share/zerathon/savegame.dat")},
      {"/data", nullptr, fs::path("/data/zerathon/savegame.dat")},
      {nullptr, nullptr, std::nullopt},
      {"", "", std::nullopt},
      {nullptr, "relative/home", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SavePathFor(c.xdg_data_home, c.home), c.path)
        << (c.xdg_data_home ? c.xdg_data_home : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
}  // namespace zerathon::testing
