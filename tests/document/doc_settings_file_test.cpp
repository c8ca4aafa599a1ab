/*
 * Checks how settings travel between kavanto.ini and a CKavantoDoc: what a document takes from the
 * file when it is constructed, what goes back when it is saved or destroyed, and what is reported
 * when either fails. Tests usually put a file into the fixture's private folder, run a document in
 * an inner scope so that its destructor does the writing, and compare the bytes afterwards. Others
 * call readSettings and writeSettings with no document between. The location set by
 * setSettingsLocation is shared by the whole process, so it has to be in place before a document
 * is constructed. The last tests cover how the path is chosen from the environment, and
 * ProfileText by itself.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "doc_recorders.h"
#include "document/command_ids.h"
#include "document/kavanto_doc.h"
#include "record/profile.h"
#include "document/settings_file.h"
#include "record/file_size_limit.h"
#include "record/sgf.h"

namespace {

namespace fs = std::filesystem;

// The exact bytes that default settings give when there was no file. A thinking time of 250 and
// untouched training sets leave no line here.
const std::string freshFile =
    "[Setup]\n"
    "boardSize=10\n"
    "gameType=1\n"
    "startPos=1\n"
    "hellesHolz=1\n"
    "difLevel=0\n"
    "playAgressive=0\n"
    "showTransparent=1\n";

// Binary mode keeps "\r\n" as two bytes, which the line end tests rely on. A file that cannot be
// opened gives an empty string, the same as an empty file.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary stream is closed at the end of the statement, so the file is complete when this
// returns. Old content is replaced, not appended to.
void writeFile(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// The folder is made before a test body runs and removed after it, so documents local to a body
// read from it and can still write to it in their destructors.
class SettingsFile : public testing::Test {
 protected:
  SettingsFolder settings;
};

TEST_F(SettingsFile, WithoutAFileTheDefaultsAndAllKeysWrittenAtExit) {
  {
    // The scope matters: inside it no file may exist yet, as reading alone creates none, and
    // leaving it runs the destructor that writes one.
    CKavantoDoc doc;
    EXPECT_EQ(doc.boardSize, 10);
    EXPECT_EQ(doc.gameType, GameType::humanComputer);
    EXPECT_TRUE(doc.hellesHolz);
    EXPECT_EQ(doc.difLevel, 0);
    EXPECT_EQ(doc.playAgressive, 0);
    EXPECT_EQ(doc.startPos, 1);
    EXPECT_TRUE(doc.showTransparent);
    EXPECT_FALSE(doc.training);
    EXPECT_FALSE(fs::exists(settings.file));
  }
  EXPECT_EQ(readFile(settings.file), freshFile);
}

TEST_F(SettingsFile, MasterLevelAndThinkingTimeSurviveTheNextRun) {
  {
    CKavantoDoc doc;
    EXPECT_EQ(doc.thinkMs, 250);
    doc.difLevel = 4;
    doc.thinkMs = 1000;
  }
  // thinkMs gets a line now that it differs from 250, and it comes after the keys that are written
  // in any case.
  EXPECT_NE(readFile(settings.file).find("difLevel=4\nplayAgressive=0\nshowTransparent=1\nthinkMs=1000\n"),
            std::string::npos);
  {
    CKavantoDoc doc;
    EXPECT_EQ(doc.difLevel, 4);
    EXPECT_EQ(doc.thinkMs, 1000);
  }
  // A time out of range reads as the default.
  for (const char* bad : {"0", "-5", "600001", "fast"}) {
    // Unlike gameType or difLevel, which are taken as read, a thinking time that is zero,
    // negative, too large or no number falls back to 250.
    writeFile(settings.file, std::string("[Setup]\nthinkMs=") + bad + "\n");
    EXPECT_EQ(readSettings(settings.file).thinkMs, 250) << bad;
  }
}

TEST_F(SettingsFile, TrainingSetsSurviveTheNextRunBesideForeignContent) {
  writeFile(settings.file, "[Other]\nx=1\n");
  TrainingSets sets;
  // A short fraction, one with fifteen decimals and one small enough for an exponent. The sets are
  // later compared for equality, so the text written must give back the very same doubles.
  sets.black[0] = 5.5;
  sets.white[11] = -0.123456789012345;
  sets.master[3] = 1e-7;
  {
    CKavantoDoc doc;
    EXPECT_EQ(doc.trainingSets, TrainingSets{});
    doc.trainingSets = sets;
  }
  const std::string text = readFile(settings.file);
  // Searching backwards from position 0 can match only at the start, so this asks that the foreign
  // section still opens the file unchanged.
  EXPECT_EQ(text.rfind("[Other]\nx=1\n", 0), 0u) << text;
  // Only index 0 of black was set; the -3.5 after it is the value that the set starts with.
  EXPECT_NE(text.find("[Training]\nblack=5.5 -3.5 "), std::string::npos) << text;
  {
    CKavantoDoc doc;
    EXPECT_EQ(doc.trainingSets, sets);
  }
  // A damaged set reads as its start values; the others stay.
  for (const char* bad : {"1 2 3", "1 2 3 4 5 6 7 8 9 10 11 12 13", "1 2 3 4 5 6 7 8 9 10 11 x",
                          "nan 2 3 4 5 6 7 8 9 10 11 12"}) {
    // A set needs exactly twelve finite numbers. The lines tried hold three, thirteen, eleven and
    // a letter, and twelve of which one is nan. The white line is intact and must survive its
    // damaged neighbour.
    writeFile(settings.file, std::string("[Training]\nblack=") + bad + "\nwhite=1 1 1 1 1 1 1 1 1 1 1 1\n");
    const TrainingSets read = readTrainingSets(settings.file);
    EXPECT_EQ(read.black, blackStartCoefficients) << bad;
    CoefficientSet ones;
    ones.fill(1.0);
    EXPECT_EQ(read.white, ones) << bad;
  }
}

TEST_F(SettingsFile, ChangesSurviveTheNextRun) {
  {
    CKavantoDoc doc;
    doc.startPos = 2;
    doc.NewGame();  // boardSize 9
    doc.gameType = GameType::computerComputer;
    doc.hellesHolz = false;
    doc.showTransparent = false;
    doc.training = true;
    doc.difLevel = 3;
    doc.playAgressive = 1;
  }
  CKavantoDoc next;
  EXPECT_EQ(next.boardSize, 9);
  EXPECT_EQ(next.gameType, GameType::computerComputer);
  EXPECT_FALSE(next.hellesHolz);
  EXPECT_EQ(next.startPos, 2);
  EXPECT_FALSE(next.showTransparent);
  // It was true when the last document ended: training belongs to one run and is not stored.
  EXPECT_FALSE(next.training);
  EXPECT_EQ(next.difLevel, 3);
  EXPECT_EQ(next.playAgressive, 1);
  // Only the settings come back, not the game that was started with them.
  EXPECT_EQ(next.currentGame, nullptr);
}

TEST_F(SettingsFile, PartialFileKeepsItsOrderAndGainsTheMissingKeys) {
  writeFile(settings.file, "[Setup]\nstartPos=3\ndifLevel=2\n");
  const KavantoSettings read = readSettings(settings.file);
  // Keys absent from the file take the defaults, so only the two that are present differ from a
  // default object.
  KavantoSettings expected;
  expected.startPos = 3;
  expected.difLevel = 2;
  EXPECT_EQ(read, expected);
  ASSERT_TRUE(writeSettings(settings.file, read));
  // Lines already there keep their place, though startPos would come third in a fresh file. The
  // missing keys follow in the usual order.
  EXPECT_EQ(readFile(settings.file),
            "[Setup]\nstartPos=3\ndifLevel=2\nboardSize=10\ngameType=1\nhellesHolz=1\n"
            "playAgressive=0\nshowTransparent=1\n");
}

TEST_F(SettingsFile, ForeignSectionsKeysAndCommentsStayAsTheyWere) {
  // Mixes what a rewrite could damage: the same key in another section, a section name in lower
  // case, blanks around key and value, an unknown key, comments, a blank line and a last line
  // without an end.
  const std::string before =
      "; written by hand\r\n"
      "[Other]\r\n"
      "boardSize=77\r\n"
      "\r\n"
      "[setup]\r\n"
      "  BoardSize = 9 \r\n"
      "colour=blue\r\n"
      "# about the level\r\n"
      "\r\n"
      "[Last]\r\n"
      "x=1";
  writeFile(settings.file, before);
  KavantoSettings s = readSettings(settings.file);
  EXPECT_EQ(s.boardSize, 9);  // names compare without case; [Other] is not read
  s.boardSize = 10;
  s.gameType = 0;
  ASSERT_TRUE(writeSettings(settings.file, s));
  // The line that was set loses its blanks but keeps the spelling BoardSize. New keys go behind
  // colour=blue, the last key line of the section and ahead of the comment, and they end in "\r\n"
  // like the rest. The 77 under [Other] is untouched, and x=1 gains no line end.
  EXPECT_EQ(readFile(settings.file),
            "; written by hand\r\n"
            "[Other]\r\n"
            "boardSize=77\r\n"
            "\r\n"
            "[setup]\r\n"
            "BoardSize=10\r\n"
            "colour=blue\r\n"
            "gameType=0\r\n"
            "startPos=1\r\n"
            "hellesHolz=1\r\n"
            "difLevel=0\r\n"
            "playAgressive=0\r\n"
            "showTransparent=1\r\n"
            "# about the level\r\n"
            "\r\n"
            "[Last]\r\n"
            "x=1");
}

TEST_F(SettingsFile, SectionAddedAfterForeignContent) {
  writeFile(settings.file, "[Other]\nkey=value");  // no final line end
  ASSERT_TRUE(writeSettings(settings.file, KavantoSettings{}));
  // The open last line is closed first; otherwise the new section header would run on from
  // "key=value".
  EXPECT_EQ(readFile(settings.file), "[Other]\nkey=value\n" + freshFile);
}

TEST_F(SettingsFile, FirstSectionAndFirstKeyOfANameWin) {
  writeFile(settings.file, "[Setup]\ngameType=2\ngameType=3\n[Setup]\ngameType=0\nstartPos=2\n");
  const KavantoSettings s = readSettings(settings.file);
  // The first of two equal keys counts, hence 2 and not 3. The second [Setup] is not searched even
  // for a key that the first one lacks, so startPos stays at its default 1.
  EXPECT_EQ(s.gameType, 2);
  EXPECT_EQ(s.startPos, 1);
}

TEST_F(SettingsFile, ValuesReadLikeTheProfileFunctions) {
  // Reading takes the leading number and drops what follows: "12abc" gives 12, and "0x10" stops at
  // the x and gives 0. Quotes around a value are removed. Without digits, or beyond the range of
  // int, the default 1 is used; 2147483648 is neither wrapped nor cut to the largest int.
  const struct {
    const char* value;
    int read;  // of gameType, whose default is 1
  } cases[] = {
      {"3", 3},          {"-7", -7},       {"+2", 2},         {" 0 ", 0},
      {"12abc", 12},     {"2 ; note", 2},  {"\"0\"", 0},      {"abc", 1},
      {"", 1},           {"-", 1},         {"0x10", 0},       {"99999999999", 1},
      {"2147483647", 2147483647},          {"-2147483648", -2147483648LL},
      {"2147483648", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    writeFile(settings.file, std::string("[Setup]\ngameType=") + c.value + "\n");
    EXPECT_EQ(readSettings(settings.file).gameType, c.read);
  }
}

TEST_F(SettingsFile, MalformedBoardSizeGivesTen) {
  // Sizes 1 to 25 are kept. Anything else becomes 10, not the nearest limit: 26 gives 10, not 25.
  const struct {
    const char* value;
    int read;
  } cases[] = {{"0", 10},  {"-3", 10}, {"x", 10},   {"1", 1},          {"9", 9},
               {"25", 25}, {"26", 10}, {"127", 10}, {"2147483647", 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    writeFile(settings.file, std::string("[Setup]\nboardSize=") + c.value + "\n");
    EXPECT_EQ(readSettings(settings.file).boardSize, c.read);
  }
}

// "Speichern" before the first game writes an empty board of the size read:
// one the reader opens again.
TEST_F(SettingsFile, AnOutOfRangeBoardSizeNeverReachesAGameFile) {
  // This fits into an int, so reading the number succeeds and only the check of the board size can
  // turn it down.
  writeFile(settings.file, "[Setup]\nboardSize=2147483647\n");
  CKavantoDoc doc;
  std::ostringstream out;
  // An archive made on an output stream stores; one made on an input stream loads.
  CArchive ar(out);
  doc.Serialize(ar);
  EXPECT_NE(out.str().find("SZ[10]"), std::string::npos) << out.str();
  SgfGame back;
  std::string error;
  EXPECT_TRUE(readSgf(out.str(), back, error)) << error;
}

TEST_F(SettingsFile, OutOfRangeValuesAreUsedAsRead) {
  writeFile(settings.file, "[Setup]\nstartPos=7\ngameType=9\ndifLevel=-4\nplayAgressive=5\n");
  CKavantoDoc doc;
  EXPECT_EQ(doc.startPos, 7);
  // The value matches no named game type and is still carried as it is.
  EXPECT_EQ(doc.gameType, GameType{9});
  EXPECT_EQ(doc.difLevel, -4);
  EXPECT_EQ(doc.playAgressive, 5);
  // An unknown start position gives the 10 by 10 board, and an unknown game type has no human
  // side, so HumanColor answers empty even with a stone to move.
  doc.NewGame();
  EXPECT_EQ(doc.boardSize, 10);
  EXPECT_EQ(doc.HumanColor(), colour::empty);
}

// Any number but 0 switches a flag on. The number goes back into the file as
// it was while the flag keeps its meaning and no command set it; otherwise
// the file gets 0 or 1.
TEST_F(SettingsFile, OddFlagValuesGoBackAsTheyWereUntilSet) {
  const struct {
    const char* name;
    // Runs after the file was read and before the destructor writes, so `written` shows the effect
    // of this one change.
    std::function<void(CKavantoDoc&)> change;
    const char* written;
  } cases[] = {
      {"untouched", [](CKavantoDoc&) {}, "gameType=9\nhellesHolz=5\nshowTransparent=-2\n"},
      {"light wood chosen", [](CKavantoDoc& d) { d.commands().execute(cmd::lightWood); },
       "gameType=9\nhellesHolz=1\nshowTransparent=-2\n"},
      {"dark wood chosen", [](CKavantoDoc& d) { d.commands().execute(cmd::darkWood); },
       "gameType=9\nhellesHolz=0\nshowTransparent=-2\n"},
      {"preview off", [](CKavantoDoc& d) { d.commands().execute(cmd::showPreview); },
       "gameType=9\nhellesHolz=5\nshowTransparent=0\n"},
      {"preview off and on",
       [](CKavantoDoc& d) {
         // The second command puts the flag back on, but it has now been set by a command, so the
         // file gets 1 instead of the old -2.
         d.commands().execute(cmd::showPreview);
         d.commands().execute(cmd::showPreview);
       },
       "gameType=9\nhellesHolz=5\nshowTransparent=1\n"},
      {"flags set directly",
       [](CKavantoDoc& d) {
         // hellesHolz was on and goes off, so its 5 no longer fits and 0 is written.
         // showTransparent was on already; assigning true changes nothing, and -2 stays.
         d.hellesHolz = false;
         d.showTransparent = true;
       },
       "gameType=9\nhellesHolz=0\nshowTransparent=-2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(settings.file, "[Setup]\ngameType=9\nhellesHolz=5\nshowTransparent=-2\n");
    {
      CKavantoDoc doc;
      EXPECT_TRUE(doc.hellesHolz);
      EXPECT_TRUE(doc.showTransparent);
      EXPECT_TRUE(doc.commands().state(cmd::lightWood).checked);
      EXPECT_TRUE(doc.commands().state(cmd::showPreview).checked);
      c.change(doc);
    }
    // The three keys from the file keep their lines at the top; the others are added below with
    // their defaults.
    EXPECT_EQ(readFile(settings.file),
              std::string("[Setup]\n") + c.written +
                  "boardSize=10\nstartPos=1\ndifLevel=0\nplayAgressive=0\n");
  }
}

TEST_F(SettingsFile, UnwritableFileIsReportedAndLosesNothing) {
  // A regular file where the folder should be: no one, root included, can
  // create the settings below it.
  const fs::path blocked = settings.folder / "blocked";
  writeFile(blocked, "not a folder");
  setSettingsLocation(blocked / "kavanto.ini");
  {
    CKavantoDoc doc;
    // A file that cannot exist counts as not there, which is no problem when reading. The trouble
    // shows only on saving.
    EXPECT_EQ(doc.settingsProblem(), "");
    doc.gameType = GameType::humanHuman;
    EXPECT_EQ(doc.SaveSettings(),
              "Die Einstellungen können nicht in „" + (blocked / "kavanto.ini").string() +
                  "“ gespeichert werden: ein Teil des Pfades ist kein Ordner. Die Änderungen "
                  "dieses Laufs gehen verloren.");
  }
  // The destructor has run as well by now, and it too must leave the obstacle alone.
  EXPECT_EQ(readFile(blocked), "not a folder");
  EXPECT_FALSE(writeSettings(blocked / "kavanto.ini", KavantoSettings{}));

  // A settings path that is a folder cannot be read; writing must not
  // replace it either.
  fs::create_directory(settings.file);
  // Through this function a failed read looks just like a missing file: both give the defaults.
  // The document is what tells them apart in its message.
  EXPECT_EQ(readSettings(settings.file), KavantoSettings{});
  EXPECT_FALSE(writeSettings(settings.file, KavantoSettings{}));
  EXPECT_TRUE(fs::is_directory(settings.file));
}

// A write that fails midway, as on a full disk, is said to have failed, and
// the file keeps every byte it had, the user's own lines too.
TEST_F(SettingsFile, AWriteThatFailsMidwayIsReportedAndKeepsTheFile) {
  const std::string before = "[Setup]\nboardSize=9\n; meine Notiz\n[Eigenes]\nfarbe=rot\n";
  writeFile(settings.file, before);
  std::string problem;
  {
    CKavantoDoc doc;
    EXPECT_EQ(doc.settingsProblem(), "");
    doc.startPos = 3;
    // The new text has startPos and other missing keys on top of the old lines, so it is longer
    // than the old file and hits this limit partway. Declared after the document, the limit is
    // gone before the document's destructor runs.
    const FileSizeLimit limit(before.size());
    problem = doc.SaveSettings();
  }
  EXPECT_EQ(problem, "Die Einstellungen können nicht in „" + settings.file.string() +
                         "“ gespeichert werden: die Datei wird zu groß. Die Änderungen "
                         "dieses Laufs gehen verloren.");
  EXPECT_EQ(readFile(settings.file), before);
  // Only the settings file itself may be in the folder: a failed write leaves no half-written
  // helper file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(settings.folder), fs::directory_iterator()), 1);
}

// A file that cannot be read gives the defaults and is said to be
// unreadable once; the run then leaves it alone, whatever it changes.
TEST_F(SettingsFile, UnreadableFileIsReportedKeptAndNotWritten) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::string reason;
  };
  // The semicolons alone reach the size allowed, so the lines around them push the file over it.
  // Its boardSize=9 would show up in the document if the file were read after all.
  const std::string huge = "[Setup]\nboardSize=9\n" + std::string(maxSettingsFileSize, ';') + "\n";
  // The reason is the part of the message that differs. The pipe has a trap of its own: opening
  // one for reading waits for a writer, so code that opened it without looking at its type first
  // would hang here.
  const Case cases[] = {
      {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "das ist ein Ordner"},
      {"a named pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
       "das ist keine gewöhnliche Datei"},
      {"too large", [&](const fs::path& f) { writeFile(f, huge); },
       "die Datei ist zu groß (höchstens 1 MB)"},
      {"no permission",
       [](const fs::path& f) {
         writeFile(f, "[Setup]\nboardSize=9\n");
         fs::permissions(f, fs::perms::none);
       },
       "der Zugriff ist nicht erlaubt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name) == "no permission" && ::geteuid() == 0)
      continue;  // root reads it all the same
    // Clears away what the case before left, which may be a folder, a pipe or a file.
    fs::remove_all(settings.file);
    c.make(settings.file);
    const auto before = fs::status(settings.file);
    // Content can be compared only for a regular file that the test itself may read. For the
    // others text stays empty and the comparison below is skipped.
    const std::string text =
        fs::is_regular_file(before) && c.reason.find("Zugriff") == std::string::npos
            ? readFile(settings.file)
            : std::string();
    {
      CKavantoDoc doc;
      EXPECT_EQ(doc.settingsProblem(),
                "Die Einstellungen in „" + settings.file.string() +
                    "“ können nicht gelesen werden: " + c.reason +
                    ". Es gelten die Voreinstellungen; Änderungen werden nicht gespeichert.");
      EXPECT_EQ(doc.boardSize, 10);
      // A change that would normally be saved, to show that the file is left alone even so.
      doc.startPos = 2;
      // Said once: leaving the file alone is no second failure.
      EXPECT_EQ(doc.SaveSettings(), "");
    }
    // Catches a folder or pipe that was replaced by a regular file during the run.
    EXPECT_EQ(fs::status(settings.file).type(), before.type());
    if (!text.empty()) {
      EXPECT_EQ(readFile(settings.file), text);
    }
    fs::permissions(settings.file, fs::perms::owner_all, fs::perm_options::add);
  }
}

// The user's link stays a link: the settings go to the file it names.
TEST_F(SettingsFile, ALinkToAFileNotYetThereStaysALink) {
  fs::create_directory(settings.folder / "echt");
  // The target is relative, so it is resolved from the folder that holds the link. That folder
  // exists but the file does not: the link dangles.
  fs::create_symlink("echt/kavanto.ini", settings.file);
  {
    CKavantoDoc doc;
    // A dangling link counts as a missing file, not as one that cannot be read.
    EXPECT_EQ(doc.settingsProblem(), "");
    doc.startPos = 3;
  }
  // Renaming a finished file over this path would replace the link itself, so the writer has to
  // follow the link first.
  EXPECT_TRUE(fs::is_symlink(settings.file));
  EXPECT_EQ(readSettings(settings.folder / "echt" / "kavanto.ini").startPos, 3);
}

TEST_F(SettingsFile, MissingFolderIsCreated) {
  // Neither a nor b exists, so more than one level has to be made.
  const fs::path nested = settings.folder / "a" / "b" / "kavanto.ini";
  ASSERT_TRUE(writeSettings(nested, KavantoSettings{}));
  EXPECT_EQ(readFile(nested), freshFile);
}

// A home the user may not write into (as for the user nobody): the folder
// for the settings cannot be made, and the reason says so, not that the
// folder is missing. Run by an ordinary user: a child drops root's rights.
TEST_F(SettingsFile, AHomeThatCannotBeWrittenIsSaidToBeSo) {
  constexpr uid_t nobody = 65534;
  const fs::path home = settings.folder / "home";
  fs::create_directory(home);
  // Reading and entering are allowed to everybody, writing to nobody, the owner included.
  fs::permissions(home, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);
  // mkdtemp makes the folder for its owner alone. Another user must be able to pass through it, or
  // access would be refused before the home is reached.
  fs::permissions(settings.folder, fs::perms::others_read | fs::perms::others_exec,
                  fs::perm_options::add);
  const fs::path file = home / ".config" / "kavanto.ini";
  int channel[2];
  ASSERT_EQ(::pipe(channel), 0);
  // Rights given up cannot be taken back, so they are dropped in a child process and the test
  // process keeps its own.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(channel[0]);
    std::string problem = "no other user to become here";
    // The group has to change first: once the user is no longer root, setgid would be refused. An
    // ordinary user skips both calls and saves as itself; if the change fails, the text above
    // stays as the answer.
    if (::geteuid() != 0 || (::setgid(nobody) == 0 && ::setuid(nobody) == 0))
      problem = saveSettings(file, KavantoSettings{});
    // The message goes back through the pipe. _exit then ends the child without running
    // destructors or exit handlers, so it neither removes the folder that the parent still uses
    // nor continues with the test run.
    const ssize_t written = ::write(channel[1], problem.data(), problem.size());
    ::_exit(written == static_cast<ssize_t>(problem.size()) ? 0 : 1);
  }
  ::close(channel[1]);
  std::string problem;
  char chunk[512];
  // read returns 0 only when no write end is open any more. That is why the parent closes its own
  // copy before this loop; otherwise it would wait for ever.
  for (ssize_t n; (n = ::read(channel[0], chunk, sizeof chunk)) > 0;) problem.append(chunk, n);
  ::close(channel[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  if (problem == "no other user to become here") GTEST_SKIP() << problem;
  EXPECT_EQ(problem, "Die Einstellungen können nicht in „" + file.string() +
                         "“ gespeichert werden: der Zugriff ist nicht erlaubt. Die Änderungen "
                         "dieses Laufs gehen verloren.");
  // The failed attempt must not leave a folder behind.
  EXPECT_FALSE(fs::exists(home / ".config"));
}

// Sets or unsets an environment variable for one scope.
class EnvironmentValue {
 public:
  // A null value unsets the variable. The old value is copied because the pointer from getenv may
  // not outlive the change.
  EnvironmentValue(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  // An empty optional means that the variable was not set, which is different from being set to an
  // empty string, so it is unset again.
  ~EnvironmentValue() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must live as long as this object; the tests pass
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SettingsLocation, XdgConfigHomeThenHomeConfig) {
  // An empty path takes back any location set before, so that the environment decides.
  setSettingsLocation({});
  const EnvironmentValue home("HOME", "/home/tester");
  {
    const EnvironmentValue xdg("XDG_CONFIG_HOME", "/tmp/xdg");
    EXPECT_EQ(settingsPath(), fs::path("/tmp/xdg/kavanto.ini"));
  }
  // Unset, empty and relative values are all passed over in favour of .config below HOME.
  const struct {
    const char* xdg;
  } ignored[] = {{nullptr}, {""}, {"relative/folder"}};
  for (const auto& c : ignored) {
    const EnvironmentValue xdg("XDG_CONFIG_HOME", c.xdg);
    EXPECT_EQ(settingsPath(), fs::path("/home/tester/.config/kavanto.ini"));
  }
  // A location set explicitly wins over both variables.
  setSettingsLocation("/elsewhere/k.ini");
  EXPECT_EQ(settingsPath(), fs::path("/elsewhere/k.ini"));
  setSettingsLocation({});
}

TEST(SettingsLocation, DocumentCreatesTheXdgFolder) {
  SettingsFolder scratch;
  // The constructor above has just pointed the settings at its own file; that has to be undone for
  // XDG_CONFIG_HOME to count. The scratch folder still does the cleaning up.
  setSettingsLocation({});
  const fs::path config = scratch.folder / "config";
  const EnvironmentValue xdg("XDG_CONFIG_HOME", config.c_str());
  { CKavantoDoc doc; }
  EXPECT_EQ(readFile(config / "kavanto.ini"), freshFile);
}

TEST(Profile, LinesWithoutKeysAndAByteOrderMark) {
  // The byte order mark must not hide the section header right behind it, and lines that are no
  // key lines are skipped in reading but kept in the text.
  ProfileText p("\xEF\xBB\xBF[Setup]\nnot a key line\n=novalue\nstartPos=3\n");
  EXPECT_EQ(profileInt(p, "Setup", "startPos", 1), 3);
  EXPECT_EQ(p.value("Setup", "missing"), std::nullopt);
  EXPECT_EQ(p.value("Nowhere", "startPos"), std::nullopt);
  p.set("Setup", "startPos", "2");
  p.set("Setup", "gameType", "0");
  EXPECT_EQ(p.text(), "\xEF\xBB\xBF[Setup]\nnot a key line\n=novalue\nstartPos=2\ngameType=0\n");
  ProfileText blank("");
  blank.set("Setup", "k", "v");
  EXPECT_EQ(blank.text(), "[Setup]\nk=v\n");
}

TEST(Profile, MixedLineEndsComeBackAsTheyWere) {
  // Each line has its own end: three are "\r\n" and three "\n", with a blank line and a comment
  // among them.
  const std::string before = "[Setup]\r\nfoo=1\nbar=2\r\n\n;x\r\nstartPos=3\n";
  ProfileText p(before);
  EXPECT_EQ(p.text(), before);
  p.set("Setup", "startPos", "2");
  p.set("Setup", "gameType", "0");
  // The line that was set keeps its own "\n". The new line gets "\r\n" as the first line has,
  // although the one before it ends in "\n".
  EXPECT_EQ(p.text(), "[Setup]\r\nfoo=1\nbar=2\r\n\n;x\r\nstartPos=2\ngameType=0\r\n");
}

// Any bytes at all: reading never fails, unchanged text comes back byte for
// byte, and a key that was set reads back.
TEST(Profile, ArbitraryBytesRoundTrip) {
  // Mostly characters with a meaning in such a file, so that random texts often contain sections,
  // keys and broken forms of both. The zero byte is added separately because a string built from a
  // literal would stop at it.
  const std::string alphabet = std::string("[]=;#\r\n \tSetupgameType0123456789-\"\xEF\xBB\xBF") +
                               std::string(1, '\0');
  // A fixed start gives the same 2000 texts on every run, so a failure can be repeated.
  std::uint32_t state = 12345;
  auto draw = [&state](std::uint32_t n) {
    state = state * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after a short period, so the lowest eight are
    // dropped. The multiplication above wraps, which is well defined for unsigned numbers.
    return (state >> 8) % n;
  };
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    const std::uint32_t length = draw(60);
    for (std::uint32_t i = 0; i < length; ++i) text += alphabet[draw(alphabet.size())];
    SCOPED_TRACE(testing::PrintToString(text));
    ProfileText p(text);
    ASSERT_EQ(p.text(), text);
    // The result does not matter, only that reading arbitrary bytes comes back at all.
    profileInt(p, "Setup", "gameType", 1);
    p.set("Setup", "gameType", "7");
    // The text is parsed afresh, so the value must be found as a later run would find it, whatever
    // broken or repeated lines surround it.
    ASSERT_EQ(profileInt(ProfileText(p.text()), "Setup", "gameType", 1), 7);
  }
}

}  // namespace
