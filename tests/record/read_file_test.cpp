/*
 * Checks readRegularFile against real files in a temporary folder named after the process id, with
 * a limit of four bytes. The fixture makes the folder before the test and removes it afterwards.
 * The test walks a table and compares the returned errno value and the string read. A refused file
 * must leave the caller's string as it was.
 */
#include "record/read_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class ReadRegularFile : public testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("kavanto-read-" + std::to_string(::getpid()));
    // A crashed run with the same process id may have left its files here, and mkfifo fails on an
    // existing name.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path file(const std::string& name, const std::string& text) const {
    const fs::path p = folder / name;
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  fs::path folder;
};

TEST_F(ReadRegularFile, ReadsUpToTheLimitAndRefusesWhatIsNotAFile) {
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  const struct {
    const char* name;
    fs::path path;
    int code;
    const char* text;  // what `out` holds afterwards
  } cases[] = {
      {"at the limit", file("four", "abcd"), 0, "abcd"},
      {"empty", file("empty", ""), 0, ""},
      {"one byte beyond", file("five", "abcde"), EFBIG, "before"},
      {"missing", folder / "none", ENOENT, "before"},
      {"a folder", folder, EISDIR, "before"},
      // Opened without blocking: a pipe with no writer would hang a plain open.
      {"a named pipe", folder / "pipe", EINVAL, "before"},
  };
  for (const auto& c : cases) {
    std::string out = "before";
    EXPECT_EQ(readRegularFile(c.path, 4, out), c.code) << c.name;
    EXPECT_EQ(out, c.text) << c.name;
  }
}

}  // namespace
