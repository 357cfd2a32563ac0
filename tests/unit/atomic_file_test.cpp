// The atomic file writer's permission bits: the new file keeps the old one's read,
// write and execute bits, and never a set-user-id, set-group-id or sticky bit.
#include "framework/atomic_file.h"

#include <sys/stat.h>

#include "tests/support/test_files.h"

namespace zerathon::testing {
namespace {

mode_t ModeOf(const std::filesystem::path& file) {
  struct stat info {};
  EXPECT_EQ(stat(file.c_str(), &info), 0);
  return info.st_mode & 07777;
}

TEST(AtomicFile, TheNewFileKeepsThePermissionBitsButNoSetIdOrStickyBit) {
  const std::filesystem::path folder = FreshTestFolder("zerathon_atomic_");
  const std::filesystem::path file = folder / "savegame.dat";
  struct Case {
    mode_t old_mode;
    mode_t new_mode;
  };
  const Case cases[] = {
      {0600, 0600}, {0640, 0640}, {0751, 0751},
      {04751, 0751},  // set-user-id
      {02770, 0770},  // set-group-id
      {01666, 0666},  // sticky
      {07755, 0755},
  };
  for (const Case& c : cases) {
    WriteFile(file, "old");
    ASSERT_EQ(chmod(file.c_str(), c.old_mode), 0);
    ASSERT_EQ(ModeOf(file), c.old_mode) << std::oct << c.old_mode;  // the system took every bit
    ASSERT_TRUE(ReplaceFileContents(file, "new")) << std::oct << c.old_mode;
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_EQ(ModeOf(file), c.new_mode) << std::oct << c.old_mode;
  }
  RemoveTestFolder(folder);
}

}  // namespace
}  // namespace zerathon::testing
