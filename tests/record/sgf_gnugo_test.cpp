/*
 * Lets GNU Go read the files our writer produces and compares its position with ours. Games from
 * every start position, some played by hand and some at random, are saved one by one. For each, a
 * small GTP script makes GNU Go load the file and list the stones, and the answers are checked
 * against the game's board and side to move. Both sides turn their points into sorted lists of
 * vertices, so the order of listing does not matter. Without GNU Go the test is skipped.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "record/sgf.h"
#include "sgf_games.h"

namespace fs = std::filesystem;
using sgftest::apply;
using sgftest::newGame;
using sgftest::pass;
using sgftest::Played;

namespace {

const char* const gnugo = "/usr/games/gnugo";

// GTP vertices: columns skip I, rows count from the bottom.
std::string Vertex(int x, int y, int height) {
  // Column 8 is H and column 9 is J: the extra 1 jumps over I.
  const char column = static_cast<char>('A' + x - 1 + (x >= 9 ? 1 : 0));
  // Our rows count from the top, so on a board of height 9 the point (5,4) becomes E6 and (1,9)
  // becomes A1.
  return column + std::to_string(height - y + 1);
}

std::vector<std::string> stonesOf(const board& b, std::uint8_t colour) {
  std::vector<std::string> list;
  for (int x = 1; x <= b.width(); ++x)
    for (int y = 1; y <= b.height(); ++y)
      if (b.at(x, y) == colour) list.push_back(Vertex(x, y, b.height()));
  // Sorted as text, A10 before A2. That is no board order, but words() sorts the same way, and
  // that is all the comparison needs.
  std::sort(list.begin(), list.end());
  return list;
}

// The answers of an independent reader: side to move, black and white stones.
struct Seen {
  std::string toMove;
  std::vector<std::string> black, white;
};

// An empty answer gives an empty list, which is right for a colour without stones.
std::vector<std::string> words(const std::string& answer) {
  std::istringstream in(answer);
  std::vector<std::string> list;
  for (std::string w; in >> w;) list.push_back(w);
  std::sort(list.begin(), list.end());
  return list;
}

// Runs one GNU Go process per file and fills `seen` only when all answers arrived. Otherwise it
// returns false with the program's whole output, or the failed start, in `failure`. The path goes
// into the script unquoted, so it must not contain blanks.
bool askGnuGo(const std::string& file, const fs::path& dir, Seen& seen, std::string& failure) {
  const fs::path script = dir / "commands.gtp";
  // The temporary stream closes here, so the script is complete before the shell hands it to GNU
  // Go. Error output is joined to the answers below, so complaints show up in `failure`.
  std::ofstream(script) << "loadsgf " << file << "\nlist_stones black\nlist_stones white\nquit\n";
  const std::string command = std::string(gnugo) + " --mode gtp < '" + script.string() + "' 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) {
    failure = "cannot start gnugo";
    return false;
  }
  std::string output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  ::pclose(pipe);
  // Answers are "= text" blocks separated by blank lines.
  std::vector<std::string> answers;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    // A bare "=" counts as an empty answer. Dropping it would shift the later answers, and White's
    // stones would be taken for Black's.
    if (line.rfind("= ", 0) == 0 || line == "=")
      answers.push_back(line.size() > 2 ? line.substr(2) : "");
    else if (line.rfind("?", 0) == 0) {
      failure = output;
      return false;
    }
  }
  // Three answers are needed: loadsgf, which names the side to move, and the two lists. The answer
  // to quit is not used.
  if (answers.size() < 3) {
    failure = output;
    return false;
  }
  seen.toMove = answers[0];
  seen.black = words(answers[1]);
  seen.white = words(answers[2]);
  return true;
}

TEST(SgfGnuGo, ReadsOurFilesToTheSamePosition) {
  if (::access(gnugo, X_OK) != 0) GTEST_SKIP() << gnugo << " is not installed";
  char name[] = "/tmp/kavanto-gnugo-XXXXXX";
  ASSERT_NE(::mkdtemp(name), nullptr);
  const fs::path dir = name;

  std::vector<Played> games;
  // The bare start positions come first, to show that the setup and PL are understood before a
  // move is played.
  for (int startPos : {1, 2, 3}) games.push_back(newGame(startPos));
  {
    Played p = newGame(3);
    for (const stone& m : {stone(colour::black, 5, 4), stone(colour::white, 1, 1), stone(colour::black, 4, 5), stone(colour::white, 2, 2),
                           stone(colour::black, 6, 5)})
      EXPECT_TRUE(apply(p, m));
    games.push_back(std::move(p));
  }
  {
    Played p = newGame(2);
    for (const stone& m : {pass(), stone(colour::black, 1, 9), pass(), pass()}) EXPECT_TRUE(apply(p, m));
    games.push_back(std::move(p));
  }
  // Seeds run from 1 to 16 and are fixed, so a failing game comes back on the next run.
  int seed = 0;
  for (int startPos : {1, 2, 3, 0}) {
    for (int i = 0; i < 4; ++i) {
      std::mt19937 rng(++seed);
      // Size 13 applies just to the empty board; start positions 1 to 3 bring their own. Odd
      // rounds pass about one move in 4, even ones one in 50, for games with many passes and with
      // few.
      Played p = newGame(startPos, 13);
      sgftest::playRandom(p, rng, 80, i % 2 ? 4 : 50);
      // GNU Go does not play suicide, which first capture counts as a win.
      if (p.over && p.captured.contains(p.record->moves().back())) continue;
      games.push_back(std::move(p));
    }
  }

  for (std::size_t i = 0; i < games.size(); ++i) {
    const game& g = *games[i].record;
    const std::string file = (dir / ("game" + std::to_string(i) + ".sgf")).string();
    std::string error;
    ASSERT_TRUE(saveGameFile(file, g, error)) << error;
    SCOPED_TRACE(writeSgf(g));
    Seen seen;
    std::string failure;
    ASSERT_TRUE(askGnuGo(file, dir, seen, failure)) << failure;
    EXPECT_EQ(seen.toMove, g.toMove() == colour::black ? "black" : "white");
    EXPECT_EQ(seen.black, stonesOf(g.current(), colour::black));
    EXPECT_EQ(seen.white, stonesOf(g.current(), colour::white));
  }
  fs::remove_all(dir);
}

}  // namespace
