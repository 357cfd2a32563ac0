/*
 * Tests for the save file and for the way a save replaces it. The text is one line per campaign
 * field in a fixed order, with captions in double quotes, picture names bare, and CRLF line ends.
 * A save goes through temporary names of the form "savegame.dat.tmp.<pid>.<n>" beside the target,
 * and leaves only the save file behind. Failures are forced with resource limits, permission bits,
 * planted names and forked writers; each one must show kSaveFailedNotice, keep the previous file
 * and change no field. SavePathFor is tested for how it chooses the save location from the
 * data-home and home variables.
 */
#include "campaign/save_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "app/save_path.h"
#include "campaign/campaign_state.h"
#include "campaign/command_screen.h"
#include "campaign/picture_stores.h"
#include "framework/atomic_file.h"
#include "campaign/sector_catalog.h"
#include "tests/support/test_files.h"
#include "tests/support/test_game.h"

namespace zerathon::testing {
namespace {

namespace fs = std::filesystem;
using namespace campaign;

// Lowers a resource limit of this process for one scope.
class ScopedLimit {
 public:
  // The old limits are kept so that the destructor can restore them. Only the soft limit is
  // lowered, and the hard limit stays, so the process may raise it back.
  ScopedLimit(int resource, rlim_t value) : resource_(resource) {
    getrlimit(resource_, &old_);
    rlimit lowered = old_;
    lowered.rlim_cur = value;
    setrlimit(resource_, &lowered);
  }
  ~ScopedLimit() { setrlimit(resource_, &old_); }
  ScopedLimit(const ScopedLimit&) = delete;
  ScopedLimit& operator=(const ScopedLimit&) = delete;

 private:
  int resource_;
  rlimit old_{};
};

class SaveFileTest : public TestGame {
 protected:
  // The delegating constructor makes one fresh folder and uses it both for the bound save file and
  // for the `folder` and `file` members.
  SaveFileTest() : SaveFileTest(FreshTestFolder("zerathon_save_")) {}
  // "Save Game" writes where the program would with $XDG_DATA_HOME set to `folder`.
  explicit SaveFileTest(const fs::path& test_folder)
      : TestGame({.save_file = test_folder / "zerathon" / "savegame.dat"}),
        folder(test_folder),
        file(test_folder / "savegame.dat") {}
  ~SaveFileTest() override { RemoveTestFolder(folder); }

  void StartCampaign(std::string_view name, std::string_view credits) {
    StartNewCampaign(name, credits);
  }

  // A failed save shows the notice, keeps the previous save and changes no field.
  void ExpectFailedSaveChangedNothing(const fs::path& target, std::string_view previous) {
    // The serialized fields work as a snapshot of every campaign field to compare after the failed
    // save.
    const std::string fields = SaveFileContents(screens);
    EXPECT_FALSE(SaveCampaign(screens, target));
    EXPECT_TRUE(Visible(kSaveFailedNotice));
    // A target that does not exist counts as an empty previous save.
    EXPECT_EQ(fs::is_regular_file(target) ? ReadFile(target) : "", previous);
    EXPECT_EQ(SaveFileContents(screens), fields);
    EXPECT_TRUE(Visible(Form5));
    Click(form60::Picture1);
    EXPECT_FALSE(Visible(kSaveFailedNotice));
    // A failed save must neither hide the command screen nor end the program.
    EXPECT_FALSE(screens.ProgramEnded());
  }

  fs::path folder;
  fs::path file;
};

constexpr std::string_view kPreviousSave = "\"an earlier save\"\r\n";

TEST_F(SaveFileTest, LinesHoldTheFieldsExactlyInTheirOrder) {
  // Quotes inside a caption are written unescaped, non-ASCII bytes pass through unchanged, and
  // "1,250" stays one line despite its comma.
  StartCampaign("Kay \"Ace\" Ødegård", "1,250");
  screens.SetCaption(BlasterStrength, "40");
  screens.SetCaption(ShieldStrength, "-2");
  screens.SetCaption(CurrentLocation, "C4");
  screens.SetCaption(ResearchPoints, "");
  screens.SetCaption(ScienceReport, "   Two  blanks.");
  screens.SetCaption(TacticalReport, "tactical");
  screens.SetCaption(SectorInfoText, "info");
  CopyPicture(screens, campaign::form18::Picture1, StarshipPicture);
  CopyPicture(screens, campaign::kEmptyStorePicture, CargoPicture);
  // The three picture lines come last and unquoted. The last one is empty because CargoPicture was
  // copied from kEmptyStorePicture, whereas a fresh campaign writes cargo_empty there.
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
  StartCampaign("Kay", "1,500");
  Click(campaign::SaveGameCommand);
  EXPECT_FALSE(Visible(kSaveFailedNotice));
  // The home sector's entry gives the report texts that a campaign starts with.
  const SectorEntry& home = HomeSector();
  const std::string expected = "\"Kay\"\r\n\"1,500\"\r\n\"N/A\"\r\n\"N/A\"\r\n\"N/A\"\r\n"
                               "\x22\x4E\x2F\x41\x22\x0D\x0A"  // line 6: no ship, no location
                               "\"Nothing\"\r\n\"50\"\r\n\"" + std::string(home.science) + "\"\r\n\"" +
                               std::string(home.tactical) + "\"\r\n\"" + std::string(home.info) +
                               "\"\r\n\r\nsector_sol\r\ncargo_empty\r\n";
  // The bound folder is created, and only the save file remains in it, with no temporary names
  // left.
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
  // The second save replaces the whole file, so nothing of the first save survives.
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
  // A regular file where the folder should be makes the folder impossible to create. That file
  // must come out of the failed save unchanged.
  WriteFile(folder / "zerathon", "a file where the folder should be");
  ExpectFailedSaveChangedNothing(folder / "zerathon" / "savegame.dat", "");
  EXPECT_EQ(ReadFile(folder / "zerathon"), "a file where the folder should be");
}

TEST_F(SaveFileTest, DirectoryInPlaceOfTheFileFailsAndIsLeftAlone) {
  StartCampaign("Kay", "5000");
  // A directory at the save path, with its contents, must be neither removed nor replaced.
  fs::create_directory(file);
  WriteFile(file / "inside", "kept");
  ExpectFailedSaveChangedNothing(file, "");
  EXPECT_EQ(ReadFile(file / "inside"), "kept");
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"savegame.dat"});
}

TEST_F(SaveFileTest, ReadOnlyFolderKeepsThePreviousSave) {
  // Root ignores permission bits, so this refusal cannot be produced for root.
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
  StartCampaign("Kay", "5000");
  WriteFile(file, kPreviousSave);
  // Without write permission on the folder, no new name can be created there and the old save
  // cannot be replaced.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  ExpectFailedSaveChangedNothing(file, kPreviousSave);
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"savegame.dat"});
}

// The same refusal as a read-only folder, but one that also stops root: no file can
// be opened at all.
TEST_F(SaveFileTest, TemporaryFileThatCannotBeCreatedKeepsThePreviousSave) {
  StartCampaign("Kay", "5000");
  WriteFile(file, kPreviousSave);
  bool saved = true;
  {
    // With RLIMIT_NOFILE at 0, every open() fails, even for root. The limit is restored at the end
    // of this scope, before the checks that must read files.
    ScopedLimit no_files(RLIMIT_NOFILE, 0);
    saved = SaveCampaign(screens, file);
  }
  EXPECT_FALSE(saved);
  EXPECT_TRUE(Visible(kSaveFailedNotice));
  EXPECT_EQ(ReadFile(file), kPreviousSave);
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"savegame.dat"});
}

// What an older game or a hostile neighbour left under temporary names neither blocks
// the save nor receives its bytes.
TEST_F(SaveFileTest, PlantedTemporaryNamesAreNeitherUsedNorFollowed) {
  StartCampaign("Kay", "5000");
  WriteFile(folder / "victim", "not the save's");
  // A directory with the plain temporary name, and a symlink with this process's id and index 0,
  // occupy names the save might use.
  fs::create_directory(folder / "savegame.dat.tmp");
  fs::create_symlink(folder / "victim", folder / ("savegame.dat.tmp." + std::to_string(getpid()) + ".0"));
  ASSERT_TRUE(SaveCampaign(screens, file));
  EXPECT_FALSE(Visible(kSaveFailedNotice));
  EXPECT_EQ(ReadFile(file), SaveFileContents(screens));
  EXPECT_FALSE(fs::is_symlink(file));
  EXPECT_EQ(ReadFile(folder / "victim"), "not the save's");
  // The four entries are victim, the planted directory, the planted symlink and the save, so the
  // save removes neither planted name.
  EXPECT_EQ(FolderEntries(folder).size(), 4u);
}

// A process that has ended, for naming its leftovers.
pid_t EndedProcess() {
  // The child exits at once and is reaped, so the returned id belongs to no running process.
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST_F(SaveFileTest, LeftoversOfEndedWritersAreRemovedAndLiveOnesKept) {
  StartCampaign("Kay", "5000");
  // The first name belongs to an ended process and is removed. The second belongs to the live
  // parent and is kept. The third uses this process's own id but is locked, so it is kept as a
  // writer still at work.
  const std::string ended = "savegame.dat.tmp." + std::to_string(EndedProcess()) + ".0";
  const std::string live = "savegame.dat.tmp." + std::to_string(getppid()) + ".0";
  const std::string held = "savegame.dat.tmp." + std::to_string(getpid()) + ".7";
  for (const std::string& name : {ended, live, held}) WriteFile(folder / name, "half a sa");
  const int held_fd = open((folder / held).c_str(), O_RDONLY);
  ASSERT_GE(held_fd, 0);
  ASSERT_EQ(flock(held_fd, LOCK_EX), 0);  // a writer in the middle of its save
  ASSERT_TRUE(SaveCampaign(screens, file));
  close(held_fd);
  std::vector<std::string> kept{"savegame.dat", held, live};
  // Sorted so that the comparison does not depend on the order in which the names were listed.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(FolderEntries(folder), kept);
}

TEST_F(SaveFileTest, TheSaveKeepsItsPermissionBits) {
  StartCampaign("Kay", "5000");
  WriteFile(file, kPreviousSave);
  // Owner read and write plus group read must survive the replacement.
  const auto kept = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(file, kept);
  ASSERT_TRUE(SaveCampaign(screens, file));
  EXPECT_EQ(ReadFile(file), SaveFileContents(screens));
  EXPECT_EQ(fs::status(file).permissions(), kept);
}

// Made read-only by the player: kept as it is, even for root, with the notice.
TEST_F(SaveFileTest, ReadOnlySaveIsNotReplaced) {
  StartCampaign("Kay", "5000");
  WriteFile(file, kPreviousSave);
  // Owner read and group read only: no write bit, so the save must refuse rather than replace the
  // file.
  const auto read_only = fs::perms::owner_read | fs::perms::group_read;
  fs::permissions(file, read_only);
  ExpectFailedSaveChangedNothing(file, kPreviousSave);
  EXPECT_EQ(fs::status(file).permissions(), read_only);
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"savegame.dat"});
}

// Two copies of the game saving over each other: whatever moment the file is read
// at, it holds one of the two saves whole, and every save reports success.
TEST_F(SaveFileTest, TwoProcessesSavingAtOnceLeaveOneWholeSave) {
  constexpr int kRounds = 200;
  // The two saves differ in length and content, so any mix or cut-off copy matches neither of
  // them.
  const std::string saves[] = {std::string(3000, 'a') + "\r\n", std::string(7000, 'b') + "\r\n"};
  WriteFile(file, saves[0]);
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] == 0) {
      int failures = 0;
      // Each child makes 200 replacements and exits with 1 if any of them fails. _exit skips the
      // fixture destructor and gtest's exit handling in the child, so only the parent removes the
      // folder.
      for (int round = 0; round < kRounds; ++round) failures += ReplaceFileContents(file, saves[w]) ? 0 : 1;
      _exit(failures > 0 ? 1 : 0);
    }
  }
  int broken = 0;
  int finished = 0;
  int failed_writers = 0;
  // The parent keeps reading the file while polling with WNOHANG, so reads overlap the writes
  // until both children have been reaped.
  while (finished < 2) {
    const std::string seen = ReadFile(file);
    if (seen != saves[0] && seen != saves[1]) ++broken;
    int status = 0;
    const pid_t done = waitpid(-1, &status, WNOHANG);
    if (done > 0) {
      ++finished;
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed_writers;
    }
  }
  EXPECT_EQ(broken, 0);
  EXPECT_EQ(failed_writers, 0);
  const std::string last = ReadFile(file);
  EXPECT_TRUE(last == saves[0] || last == saves[1]);
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"savegame.dat"});
}

// A write that the system refuses half-way, as on a full disk: the file size limit
// stops the temporary file after a few bytes.
TEST_F(SaveFileTest, WriteFailingHalfWayKeepsThePreviousSave) {
  StartCampaign("Kay", "5000");
  WriteFile(file, kPreviousSave);
  // Only SaveCampaign runs under the 64-byte file size limit, so the reads that follow are not cut
  // short.
  const bool saved = WithFileSizeLimit(64, [&] { return SaveCampaign(screens, file); });

  EXPECT_FALSE(saved);
  EXPECT_TRUE(Visible(kSaveFailedNotice));
  EXPECT_EQ(ReadFile(file), kPreviousSave);
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"savegame.dat"});
}

// The game binds no save file when it finds no home folder (see SavePath below).
using NoSaveFileTest = TestGame;

// Without a bound save file, Save Game shows the notice over the command screen.
TEST_F(NoSaveFileTest, SaveGameWithoutAHomeFolderShowsTheNotice) {
  StartNewCampaign("Kay", "5000");
  Click(campaign::SaveGameCommand);
  EXPECT_TRUE(Visible(kSaveFailedNotice));
  EXPECT_EQ(screens.Caption(form60::Label1), "The game could not be saved.");
  Click(form60::Picture1);
  EXPECT_FALSE(Visible(kSaveFailedNotice));
  EXPECT_TRUE(Visible(Form5));
}

TEST(SavePath, FollowsTheDataHomeRules) {
  struct Case {
    const char* xdg_data_home;
    const char* home;
    std::optional<fs::path> path;
  };
  // An absolute XDG_DATA_HOME wins even with HOME unset. An unset, empty or relative one falls
  // back to HOME/.local/share. No absolute path from either variable gives no save path at all.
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
