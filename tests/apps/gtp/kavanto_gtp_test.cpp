#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "run_program.h"

namespace {
const std::string engine = KAVANTO_GTP;

// The answers of a session, without the closing empty lines.
std::vector<std::string> answers(const std::string& out) {
  std::vector<std::string> list;
  std::size_t at = 0;
  // Each cut skips both newlines: "= 2\n\n= Kavanto\n\n" gives "= 2" and "= Kavanto" and leaves at
  // on 16, the size of the text. A last reply without its empty line leaves at short of the end,
  // which the check below reports.
  for (std::size_t end = out.find("\n\n"); end != std::string::npos; end = out.find("\n\n", at)) {
    list.push_back(out.substr(at, end - at));
    at = end + 2;
  }
  EXPECT_EQ(at, out.size()) << "output does not end with an empty line: " << out;
  return list;
}

TEST(KavantoGtpTest, PlaysASessionFromAFrontEnd) {
  const programRun run =
      runProgram({engine, "--no-trace"},
                 "protocol_version\nname\nversion\nboardsize 9\nclear_board\nkomi 5.5\n"
                 "play b E5\ngenmove w\nshowboard\nquit\nname\n");
  EXPECT_EQ(run.exitCode, 0);
  const std::vector<std::string> a = answers(run.out);
  ASSERT_EQ(a.size(), 10u) << run.out;
  EXPECT_EQ(a[0], "= 2");
  EXPECT_EQ(a[1], "= Kavanto");
  EXPECT_EQ(a[2], "= 1.0.0.1");
  EXPECT_TRUE(std::regex_match(a[7], std::regex("= ([A-HJ][1-9]|PASS)"))) << a[7];
  // Black's E5 in the middle of row 5, whatever white chose.
  EXPECT_TRUE(std::regex_search(a[8], std::regex("\n  5( [.O]){4} X( [.O]){4} 5\n"))) << a[8];
  EXPECT_EQ(a[9], "= ");
  EXPECT_EQ(run.err, "");
}

TEST(KavantoGtpTest, TheReasoningGoesToStandardError) {
  const programRun run = runProgram({engine}, "genmove b\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.err.find("trying to capture\n"), std::string::npos);
  EXPECT_EQ(run.out.find("trying"), std::string::npos);
  EXPECT_EQ(run.out.substr(0, 2), "= ");
}

TEST(KavantoGtpTest, BadInputNeverEndsTheSession) {
  std::string input = "play b I9\nplay\nfoo\n";
  input += std::string(200000, 'A') + "\n";
  input += std::string("\x00\x01\x02\xff\xfe\x80\n", 7);
  input += std::string(5000, '\xff') + "\n";
  input += "play w E6\n";  // occupied in the cross-cut
  input += "name";         // end of input without a newline
  const programRun run = runProgram({engine, "--no-trace"}, input);
  EXPECT_EQ(run.exitCode, 0);
  const std::vector<std::string> a = answers(run.out);
  ASSERT_EQ(a.size(), 8u) << run.out;
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(a[static_cast<std::size_t>(i)][0], '?') << a[static_cast<std::size_t>(i)];
  EXPECT_EQ(a[3], "? line too long");
  EXPECT_EQ(a[7], "= Kavanto");
}

TEST(KavantoGtpTest, EndOfInputEndsCleanly) {
  EXPECT_EQ(runProgram({engine, "--no-trace"}, "").exitCode, 0);
  EXPECT_EQ(runProgram({engine, "--no-trace"}, "genmove b\ngenmove w").exitCode, 0);
}

// An engine whose controller died while it thinks ends by itself; its
// input is a pipe whose other end went with the controller.
TEST(KavantoGtpTest, AnOrphanedEngineEnds) {
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  const pid_t controller = fork();
  ASSERT_GE(controller, 0);
  if (controller == 0) {
    int input[2];
    if (pipe(input) != 0) _exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const char* args[] = {engine.c_str(), "--no-trace", "--level", "4",
                          "--think-ms",   "600000",     nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, args[0], &actions, nullptr, const_cast<char**>(args), environ) != 0)
      _exit(1);
    if (write(report[1], &child, sizeof child) != sizeof child) _exit(1);
    if (write(input[1], "genmove b\n", 10) != 10) _exit(1);
    usleep(300000);
    _exit(0);  // the engine is thinking; its input stays open until now
  }
  close(report[1]);
  pid_t orphan = 0;
  ASSERT_EQ(read(report[0], &orphan, sizeof orphan), static_cast<ssize_t>(sizeof orphan));
  close(report[0]);
  waitpid(controller, nullptr, 0);
  const bool ended = endsWithin(orphan, std::chrono::milliseconds(3000));
  if (!ended) kill(orphan, SIGKILL);
  EXPECT_TRUE(ended);
}

// Passes after the end keep no board each.
TEST(KavantoGtpTest, PassesAfterTheEndKeepMemoryBounded) {
  const std::string ended = "boardsize 19\nclear_board\nplay b pass\nplay w pass\n";
  std::string input = ended;
  for (int i = 0; i < 300000; ++i) input += i % 2 ? "play w pass\n" : "play b pass\n";
  input += "final_score\n";
  // A sanitizer's quarantine of freed memory is not what this measures.
  const char* const options = std::getenv("ASAN_OPTIONS");
  const std::string saved = options ? options : "";
  ::setenv("ASAN_OPTIONS", (saved + ":quarantine_size_mb=0").c_str(), 1);
  const programRun alone = runProgram({engine, "--no-trace"}, ended);
  const programRun run = runProgram({engine, "--no-trace"}, input);
  if (options)
    ::setenv("ASAN_OPTIONS", saved.c_str(), 1);
  else
    ::unsetenv("ASAN_OPTIONS");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out.find('?'), std::string::npos);  // every pass taken
  // Without a bound 300,000 passes take some 125 MB more.
  EXPECT_LT(run.maxResidentKb - alone.maxResidentKb, 20 * 1024);
}

TEST(KavantoGtpTest, ASeedMakesGamesRepeatable) {
  std::string input = "kavanto-start_position 2\n";
  for (int i = 0; i < 12; ++i) input += "genmove w\ngenmove b\n";
  const programRun first =
      runProgram({engine, "--no-trace", "--seed", "11", "--level", "1"}, input);
  const programRun second =
      runProgram({engine, "--no-trace", "--seed", "11", "--level", "1"}, input);
  EXPECT_EQ(first.exitCode, 0);
  EXPECT_EQ(first.out, second.out);
  EXPECT_GT(answers(first.out).size(), 1u);
}

// The cross-cut in the middle of the board, as the window's new game sets it
// up, played as the first four moves.
std::string crossCutMoves(int size) {
  const auto vertex = [size](int x, int y) {
    return std::string(1, "ABCDEFGHJKLMNOPQRST"[x - 1]) + std::to_string(size + 1 - y);
  };
  const int h = size / 2;
  return "play b " + vertex(h, h) + "\nplay w " + vertex(h, h + 1) + "\nplay b " +
         vertex(h + 1, h + 1) + "\nplay w " + vertex(h + 1, h) + "\n";
}

// Every level plays on every board the window offers, empty and from the
// cross-cut: each move a seeded game generates is one a second engine, as the
// referee, takes.
TEST(KavantoGtpTest, EveryLevelPlaysLegalGamesOnEverySize) {
  for (const int size : {7, 9, 13, 19}) {
    for (const bool crossCut : {false, true}) {
      for (const int level : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE("size " + std::to_string(size) + (crossCut ? ", cross-cut" : ", empty") +
                     ", level " + std::to_string(level));
        const std::string start = "boardsize " + std::to_string(size) + "\nclear_board\n" +
                                  (crossCut ? crossCutMoves(size) : std::string());
        const std::size_t startAnswers = crossCut ? 6 : 2;
        std::string input = start;
        for (int i = 0; i < 50; ++i) input += "genmove b\ngenmove w\n";
        const programRun game = runProgram({engine, "--no-trace", "--seed", "5", "--level",
                                            std::to_string(level), "--nodes", "2000"},
                                           input);
        ASSERT_EQ(game.exitCode, 0) << game.err;
        const std::vector<std::string> said = answers(game.out);
        ASSERT_EQ(said.size(), startAnswers + 100);
        for (std::size_t i = 0; i < startAnswers; ++i) ASSERT_EQ(said[i], "= ") << start;
        std::string replay = start;
        int stones = 0;
        for (std::size_t i = startAnswers; i < said.size(); ++i) {
          ASSERT_EQ(said[i].rfind("= ", 0), 0u) << said[i];
          const std::string move = said[i].substr(2);
          if (move == "PASS" || move == "resign") break;  // the game is over
          replay += std::string(i % 2 == 0 ? "play b " : "play w ") + move + "\n";
          ++stones;
        }
        EXPECT_GT(stones, 4);
        const programRun referee = runProgram({engine, "--no-trace"}, replay);
        for (const std::string& answer : answers(referee.out)) EXPECT_EQ(answer, "= ") << replay;
      }
    }
  }
}

TEST(KavantoGtpTest, OptionsSetTheStartLevelAndStyle) {
  const programRun run =
      runProgram({engine, "--no-trace", "--start", "3", "--level", "0", "--style", "aggressive"},
                 "kavanto-start_position\nkavanto-level\nkavanto-style\n");
  EXPECT_EQ(run.out, "= 3\n\n= 0\n\n= aggressive\n\n");
}

// A folder of files for one test, removed afterwards.
class scratchFolder {
 public:
  explicit scratchFolder(const std::string& name)
      : path_(::testing::TempDir() + "/" + name + "-" + std::to_string(::getpid())) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~scratchFolder() { std::filesystem::remove_all(path_); }
  std::string write(const std::string& name, const std::string& text) const {
    const std::string file = path_ + "/" + name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The start set with every sign turned: it seeks what the start set avoids.
const std::string contrarySet = "-5 3.5 -1.5 1.5 -1 1 2 -2 1 -0.2 1 -0.5";

TEST(KavantoGtpTest, TheCoefficientsGivenReachTheSearch) {
  const scratchFolder folder("kavanto-coefficients");
  const std::string plainList = folder.write("contrary.txt", contrarySet + "\n");
  // The window's settings, with its master level's set among other keys.
  const std::string windowHome = folder.path() + "/window";
  std::filesystem::create_directories(windowHome);
  const std::string ini =
      "[Setup]\ndifLevel=4\n[Training]\nblack=1 2 3 4 5 6 7 8 9 10 11 12\nmaster=" + contrarySet +
      "\n";
  folder.write("window/kavanto.ini", ini);
  const std::string section = folder.write("section.ini", ini);

  // Four moves of a fresh game: where the sets disagree, the moves differ.
  const auto moves = [](int level, std::vector<std::string> extra,
                        const std::string& home = noSettingsFolder()) {
    std::vector<std::string> args{engine,    "--no-trace", "--seed",  "1",
                                  "--nodes", "3000",       "--level", std::to_string(level)};
    args.insert(args.end(), extra.begin(), extra.end());
    const programRun run = runProgram(args, "genmove b\ngenmove w\ngenmove b\ngenmove w\n", home);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
  };
  const std::string start = moves(4, {"--coefficients", "start"});
  const std::string contrary = moves(4, {"--coefficients", plainList});
  EXPECT_NE(start, contrary);
  EXPECT_EQ(moves(4, {"--coefficients", section}), contrary);
  // Without the option the window's set plays; without settings, the start set.
  EXPECT_EQ(moves(4, {}), start);
  EXPECT_EQ(moves(4, {}, windowHome), contrary);
  EXPECT_EQ(moves(4, {"--coefficients", "trained"}, windowHome), contrary);
  EXPECT_EQ(moves(4, {"--coefficients", "start"}, windowHome), start);
  // The safe points' weight beside the set, as a thirteenth number or in the section:
  // so large that the safe points are all the search plays for.
  const std::string startSet = "5 -3.5 1.5 -1.5 1 -1 -2 2 -1 0.2 -1 0.5";
  const std::string hoarding =
      moves(4, {"--coefficients", folder.write("hoarding.txt", startSet + " 40\n")});
  EXPECT_NE(hoarding, start);
  EXPECT_EQ(
      moves(4, {"--coefficients", folder.write("hoarding.ini", "[Training]\nmaster=" + startSet +
                                                                   "\nmasterSafePoints=40\n")}),
      hoarding);
  // The levels below read no coefficients.
  for (int level = 0; level <= 3; ++level)
    EXPECT_EQ(moves(level, {"--coefficients", plainList}),
              moves(level, {"--coefficients", "start"}))
        << level;
}

TEST(KavantoGtpTest, ABadCoefficientFileIsRefusedWithTheReason) {
  const scratchFolder folder("kavanto-bad-coefficients");
  const struct {
    std::string file;
    const char* reason;
  } cases[] = {
      {folder.path() + "/missing.ini", "No such file or directory"},
      {folder.path(), "Is a directory"},
      {folder.write("eleven.txt", "1 2 3 4 5 6 7 8 9 10 11\n"), "nor twelve numbers"},
      {folder.write("bad-master.ini", "[Training]\nmaster=1 2 3\n"), "master set in"},
  };
  for (const auto& c : cases) {
    const programRun run = runProgram({engine, "--level", "4", "--coefficients", c.file}, "name\n");
    EXPECT_EQ(run.exitCode, 2) << c.file;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.file), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST(KavantoGtpTest, BadOptionsAreRefusedWithUsage) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{engine, "--level", "7"},
                                               {engine, "--style"},
                                               {engine, "--start", "x"},
                                               {engine, "--seed", "-1"},
                                               {engine, "--frobnicate"},
                                               {engine, "--coefficients"}}) {
    const programRun run = runProgram(args, "name\n");
    EXPECT_EQ(run.exitCode, 2) << args[1];
    EXPECT_NE(run.err.find("Usage: kavanto-gtp"), std::string::npos);
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(runProgram({engine, "--help"}).exitCode, 0);
}
}  // namespace
