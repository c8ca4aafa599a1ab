/*
 * Saves games to real files and opens them again, then provokes failures of the file system and of
 * the content. Each test works in a temporary folder of its own, which the fixture creates before
 * it and removes after it. Besides the German message, the tests check what a failure must leave
 * alone: the old file on disk, the folder's other entries and the game the caller already holds.
 * The games come from the helpers in sgf_games.h, so the expected record is built by playing and
 * not by reading.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "record/sgf.h"
#include "file_size_limit.h"
#include "sgf_games.h"

namespace fs = std::filesystem;
using sgftest::apply;
using sgftest::newGame;
using sgftest::Played;

namespace {

class SgfFiles : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X in place, so this has to be a writable array and not a pointer
    // to a literal.
    char name[] = "/tmp/kavanto-sgf-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  // The stream is a temporary and closes at the end of the statement, so the bytes are in the file
  // before the next step opens it. Binary mode keeps them as given.
  static void write(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Names in the folder other than those given.
  std::vector<std::string> strayFiles(std::initializer_list<std::string> expected) const {
    std::vector<std::string> stray;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      // An extra name, such as a half-written file beside the target, ends up in the list and
      // fails the caller's check.
      if (std::find(expected.begin(), expected.end(), name) == expected.end()) stray.push_back(name);
    }
    return stray;
  }

  // Start position 3 brings four stones into the record and three moves follow, hence the 7 moves
  // expected further down. White's centre stone keeps one liberty, at (6,5), so the game is still
  // open. EXPECT is used because ASSERT cannot stand in a function that returns a value.
  static Played someGame() {
    Played p = newGame(3);
    for (const stone& m : {stone(colour::black, 5, 4), stone(colour::white, 1, 1), stone(colour::black, 4, 5)}) EXPECT_TRUE(apply(p, m));
    return p;
  }

  fs::path dir_;
};

TEST_F(SgfFiles, SavedGameOpensAgain) {
  const Played p = someGame();
  std::string error;
  ASSERT_TRUE(saveGameFile(path("partie.sgf"), *p.record, error)) << error;
  // The file must hold exactly the writer's text, byte for byte, with nothing added on the way to
  // disk.
  EXPECT_EQ(read(path("partie.sgf")), writeSgf(*p.record));
  SgfGame back;
  ASSERT_TRUE(loadGameFile(path("partie.sgf"), back, error)) << error;
  sgftest::expectSameRecord(*p.record, *back.record);
  EXPECT_EQ(back.startPos, 3);
  EXPECT_TRUE(strayFiles({"partie.sgf"}).empty());
}

// The writer's own failures are tested with it; here only that they reach
// the message.
TEST_F(SgfFiles, FailedWriteNamesTheFileAndTheReason) {
  write(path("alt.sgf"), "(;SZ[9];B[aa])");
  std::string error;
  bool saved;
  {
    // The header alone is longer than 16 bytes, so the write is bound to fail. The limit covers
    // the whole process, including a report the test program may write, so the block ends before
    // anything is checked.
    const FileSizeLimit limit(16);
    saved = saveGameFile(path("alt.sgf"), *someGame().record, error);
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(error, "Die Datei „alt.sgf“ kann nicht gespeichert werden: die Datei wird zu groß.");
  // The old content survives a failed save: the target may not be truncated before the new text is
  // completely written.
  EXPECT_EQ(read(path("alt.sgf")), "(;SZ[9];B[aa])");
}

TEST_F(SgfFiles, SaveRefusals) {
  fs::create_directory(dir_ / "ordner.sgf");
  struct Case {
    std::string target;
    std::string error;
  };
  const Case cases[] = {
      {path("fehlt/partie.sgf"),
       "Die Datei „partie.sgf“ kann nicht gespeichert werden: die Datei oder ihr Ordner existiert nicht."},
      {path("ordner.sgf"), "Die Datei „ordner.sgf“ kann nicht gespeichert werden: das ist ein Ordner."},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(saveGameFile(c.target, *someGame().record, error)) << c.target;
    EXPECT_EQ(error, c.error);
  }
  // The refused save must neither replace the folder, nor put a file into it, nor leave one beside
  // it.
  EXPECT_TRUE(fs::is_directory(dir_ / "ordner.sgf"));
  EXPECT_TRUE(fs::is_empty(dir_ / "ordner.sgf"));
  EXPECT_TRUE(strayFiles({"ordner.sgf"}).empty());
}

TEST_F(SgfFiles, OpenRefusalsNameTheFileAndKeepTheGame) {
  write(path("kaputt.sgf"), "(;SZ[9];B[aa];W[aa])");
  write(path("text.sgf"), "Hallo");
  write(path("gross.sgf"), std::string(maxSgfFileSize + 1, ' '));
  fs::create_directory(dir_ / "ordner.sgf");
  // A plain open for reading waits on a pipe until a writer comes, and none comes here. The loader
  // has to refuse it without waiting, or the test hangs.
  ASSERT_EQ(::mkfifo(path("rohr.sgf").c_str(), 0600), 0);
  struct Case {
    std::string file;
    std::string error;
  };
  const Case cases[] = {
      {"kaputt.sgf",
       "Die Datei „kaputt.sgf“ kann nicht geöffnet werden: Zug 2 (Weiß auf Spalte 1, Reihe 1) ist nicht erlaubt, "
       "der Punkt ist besetzt."},
      {"text.sgf", "Die Datei „text.sgf“ kann nicht geöffnet werden: keine SGF-Datei."},
      {"gross.sgf", "Die Datei „gross.sgf“ kann nicht geöffnet werden: die Datei ist zu groß (höchstens 1 MB)."},
      {"fehlt.sgf", "Die Datei „fehlt.sgf“ kann nicht geöffnet werden: die Datei oder ihr Ordner existiert nicht."},
      {"ordner.sgf", "Die Datei „ordner.sgf“ kann nicht geöffnet werden: das ist ein Ordner."},
      {"rohr.sgf", "Die Datei „rohr.sgf“ kann nicht geöffnet werden: das ist keine gewöhnliche Datei."},
  };
  for (const Case& c : cases) {
    SgfGame held;
    held.record = std::move(someGame().record);
    // The address is remembered, not the content: a refused file must leave the very same game
    // object in place, not an equal copy.
    const game* record = held.record.get();
    std::string error;
    EXPECT_FALSE(loadGameFile(path(c.file), held, error)) << c.file;
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(held.record.get(), record);
    EXPECT_EQ(held.record->nmoves(), 7);
  }
}

}  // namespace
