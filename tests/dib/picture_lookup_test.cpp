#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "bmp_writer.h"
#include "dib/dib_image.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder with "cwd" and two data folders; the working directory is
// moved into "cwd" for the test and restored afterwards.
class PictureLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("kavanto-lookup-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "cwd");
    fs::create_directories(root / "data1");
    fs::create_directories(root / "data2");
    saved = fs::current_path();
    fs::current_path(root / "cwd");
    // The empty path stands for the working directory: joined with a name it leaves the bare name,
    // which is why findPicture returns just "black.bmp".
    setPictureFolders({fs::path{}, root / "data1", root / "data2"});
  }
  void TearDown() override {
    setPictureFolders({});
    // Leaves the scratch folder before it is deleted, so the process is not left in a directory
    // that no longer exists.
    fs::current_path(saved);
    fs::remove_all(root);
  }
  void put(const fs::path& path, int width) {
    bmpLayout layout;
    layout.width = width;
    writeFile(path, makeBmp(layout));
  }
  fs::path root;
  fs::path saved;
};

TEST_F(PictureLookup, WorkingDirectoryComesFirst) {
  put(root / "cwd" / "black.bmp", 5);
  put(root / "data1" / "black.bmp", 6);
  put(root / "data2" / "black.bmp", 7);
  CDibImage image;
  ASSERT_EQ(image.Load("black.bmp"), DibStatus::ok);
  EXPECT_EQ(image.width(), 5);
  EXPECT_EQ(findPicture("black.bmp"), fs::path("black.bmp"));
}

TEST_F(PictureLookup, DataFoldersInTheirOrder) {
  put(root / "data1" / "white.bmp", 6);
  put(root / "data2" / "white.bmp", 7);
  put(root / "data2" / "wmask.bmp", 8);
  CDibImage image;
  ASSERT_EQ(image.Load("white.bmp"), DibStatus::ok);
  EXPECT_EQ(image.width(), 6);
  ASSERT_EQ(image.Load("wmask.bmp"), DibStatus::ok);
  EXPECT_EQ(image.width(), 8);
}

TEST_F(PictureLookup, MissingEverywhereEmptiesTheImage) {
  put(root / "cwd" / "holz.bmp", 5);
  CDibImage image;
  ASSERT_EQ(image.Load("holz.bmp"), DibStatus::ok);
  // The image already holds holz.bmp here, so the failed load has to drop the old picture, not
  // keep it.
  EXPECT_EQ(image.Load("holz2.bmp"), DibStatus::notFound);
  EXPECT_FALSE(image.loaded());
  EXPECT_EQ(image.Load(""), DibStatus::notFound);
}

// A folder that happens to carry the picture's name is no picture; the
// search goes on to the next folder.
TEST_F(PictureLookup, SkipsWhatIsNotARegularFile) {
  fs::create_directories(root / "cwd" / "bmask.bmp");
  put(root / "data2" / "bmask.bmp", 9);
  CDibImage image;
  ASSERT_EQ(image.Load("bmask.bmp"), DibStatus::ok);
  EXPECT_EQ(image.width(), 9);
}

TEST_F(PictureLookup, UnreadableFileIsRefused) {
  put(root / "cwd" / "btrans.bmp", 5);
  fs::permissions(root / "cwd" / "btrans.bmp", fs::perms::none);
  CDibImage image;
  const DibStatus status = image.Load("btrans.bmp");
  // Root passes permission bits, so the load would succeed and the expectations below would not
  // hold.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files without permission";
  EXPECT_EQ(status, DibStatus::notFound);
  EXPECT_FALSE(image.loaded());
}

TEST_F(PictureLookup, BrokenFileIsRefusedNotSkipped) {
  // Five bytes with the right signature: found as a bitmap but too short for its header. The valid
  // file in data1 must not stand in for it.
  writeFile(root / "cwd" / "wtrans.bmp", {'B', 'M', 1, 2, 3});
  put(root / "data1" / "wtrans.bmp", 6);
  CDibImage image;
  EXPECT_EQ(image.Load("wtrans.bmp"), DibStatus::truncatedHeader);
  EXPECT_FALSE(image.loaded());
}

// A file far larger than any board picture is refused by its size alone,
// before it is read (a sparse file of that size costs no disk).
TEST_F(PictureLookup, AFileLargerThanAnyPictureIsNotRead) {
  put(root / "data1" / "holz.bmp", 5);
  fs::resize_file(root / "data1" / "holz.bmp", maxPictureFileSize + 1);
  CDibImage image;
  EXPECT_EQ(image.Load("holz.bmp"), DibStatus::tooLarge);
  EXPECT_FALSE(image.loaded());
  fs::resize_file(root / "data1" / "holz.bmp", maxPictureFileSize);
  EXPECT_EQ(image.Load("holz.bmp"), DibStatus::ok);
}

// A picture in the folder the program happens to start from must not
// replace the board: by default only the data folders are looked in.
TEST_F(PictureLookup, DefaultsLeaveTheWorkingDirectoryOut) {
  put(root / "cwd" / "holz2.bmp", 5);
  setPictureFolders({});
  const std::vector<fs::path> folders = pictureFolders();
  ASSERT_GE(folders.size(), 2u);
  for (const fs::path& folder : folders) {
    EXPECT_FALSE(folder.empty());
    EXPECT_TRUE(folder.is_absolute()) << folder;
  }
  if (const char* source = std::getenv("KAVANTO_SOURCE_DIR")) {
    EXPECT_EQ(folders[0], fs::path(source) / "data");
  }
  EXPECT_EQ(folders.back().filename(), "kavanto");
  EXPECT_EQ(folders.back().parent_path().filename(), "share");
  EXPECT_NE(findPicture("holz2.bmp"), fs::path("holz2.bmp"));
  CDibImage image;
  if (image.Load("holz2.bmp") == DibStatus::ok) {
    EXPECT_NE(image.width(), 5);
  }
}

}  // namespace
