/*
 * Runs the match program as a child process and judges it from outside, by its exit code, its
 * report on standard output, its messages on standard error and the SGF files it writes. Tests
 * mostly go through runProgram, then read the report with tallyOf or compare two reports once
 * repeatablePart has dropped the machine-dependent lines. The signal test spawns the program
 * itself, because it needs the process id while the match is still running. Temporary names carry
 * the test's own process id, so concurrent runs do not share files.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "player/coefficients.h"
#include "run_program.h"

namespace {
const std::string match = KAVANTO_MATCH;
const std::string engine = KAVANTO_GTP;
const char* const gnugo = "/usr/games/gnugo";

// The counts start at -1, so a report without a tally line sums to -3 and cannot pass for a match
// of any length, not even one of no games.
struct tally {
  int wins = -1, draws = -1, losses = -1;
};

tally tallyOf(const std::string& out) {
  tally t;
  std::smatch m;
  if (std::regex_search(out, m, std::regex("A wins (\\d+), draws (\\d+), losses (\\d+)\n"))) {
    t.wins = std::stoi(m[1]);
    t.draws = std::stoi(m[2]);
    t.losses = std::stoi(m[3]);
  }
  return t;
}

// The report without the lines that depend on the machine (jobs, times).
std::string repeatablePart(const std::string& out) {
  std::string kept;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (line.find("time per move") == std::string::npos && line.find(" jobs") == std::string::npos)
      kept += line + "\n";
  return kept;
}

TEST(KavantoMatchTest, BuiltinPlayerAgainstTheGtpEngine) {
  const std::string folder = ::testing::TempDir() + "/kavanto-match-sgf-" + std::to_string(::getpid());
  std::filesystem::remove_all(folder);
  const programRun run = runProgram({match, "-n", "6", "-j", "3", "--seed", "5", "--sgf", folder, "builtin:1",
                                     engine + " --no-trace --seed 3 --level 1"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("A: Kavanto built-in (level 1, defensive)\nB: Kavanto 1.0.0.1\n"), std::string::npos)
      << run.out;
  const tally t = tallyOf(run.out);
  EXPECT_EQ(t.wins + t.draws + t.losses, 6) << run.out;
  EXPECT_TRUE(std::regex_search(run.out, std::regex("score of A [01]\\.\\d{3}, 95% interval [01]\\.\\d{3} to [01]\\.\\d{3}")))
      << run.out;
  EXPECT_TRUE(std::regex_search(run.out, std::regex("time per move of B: median \\d+\\.\\d\\d ms, worst \\d+\\.\\d\\d ms \\(\\d+ moves\\)")))
      << run.out;
  // Two engines that keep the same rules never fault.
  EXPECT_NE(run.out.find("A 0, B 0\n"), std::string::npos) << run.out;
  // One progress line per game.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 6) << run.err;
  for (int game = 1; game <= 6; ++game) {
    const std::string sgf = slurp(folder + "/game-000" + std::to_string(game) + ".sgf");
    EXPECT_EQ(sgf.substr(0, 24), "(;FF[4]GM[1]CA[UTF-8]SZ[") << game;
    // The board size changes in the course of the match: games 1 and 2 are on 10x10, games 3 to 6
    // on 9x9. The 24 characters checked above end just after "SZ[", so the size is left to this
    // line.
    EXPECT_NE(sgf.find(game <= 2 ? "SZ[10]" : "SZ[9]"), std::string::npos) << game;
  }
  std::filesystem::remove_all(folder);
}

TEST(KavantoMatchTest, ResultsDoNotDependOnTheNumberOfJobs) {
  const std::vector<std::string> players = {"builtin:2:aggressive", "builtin:0"};
  std::vector<std::string> one = {match, "-n", "9", "--seed", "1234", "--quiet", "-j", "1"};
  std::vector<std::string> many = {match, "-n", "9", "--seed", "1234", "--quiet", "-j", "4"};
  one.insert(one.end(), players.begin(), players.end());
  many.insert(many.end(), players.begin(), players.end());
  const programRun a = runProgram(one), b = runProgram(many);
  ASSERT_EQ(a.exitCode, 0);
  ASSERT_EQ(b.exitCode, 0);
  EXPECT_EQ(repeatablePart(a.out), repeatablePart(b.out));
  EXPECT_EQ(a.err, "");
}

// The shell loop answers genmove with "= nowhere", a well-formed GTP reply that names no point,
// and anything else with "= Babbler", so the fault falls in play and not at the start. Each fault
// costs the engine its game, yet the match exits with 0: a faulty player is a result, not a
// failure of the run.
TEST(KavantoMatchTest, AnEngineThatTalksNonsenseLosesEveryGame) {
  const programRun run = runProgram(
      {match, "-n", "4", "-j", "2", "--timeout", "20", "builtin:0",
       "/bin/sh -c 'while read -r l; do case \"$l\" in genmove*) printf \"= nowhere\\n\\n\";; "
       "*) printf \"= Babbler\\n\\n\";; esac; done'"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const tally t = tallyOf(run.out);
  EXPECT_EQ(t.wins, 4) << run.out;
  EXPECT_NE(run.out.find("A 0, B 4\n"), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("bad answer"), std::string::npos) << run.err;
}

TEST(KavantoMatchTest, AnEvenScoreIsNoRatingDifference) {
  // Whoever has the first move resigns, so each side wins one game of two.
  const std::string quitter =
      "/bin/sh -c 'while read -r l; do case \"$l\" in genmove*) printf \"= resign\\n\\n\";; "
      "*) printf \"= Quitter\\n\\n\";; esac; done'";
  const programRun run = runProgram({match, "-n", "2", "-j", "1", quitter, quitter});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // One win and one loss score 0.5, and the Elo difference 400 * log10(0.5 / 0.5) is 0. The text
  // searched for below ends at the comma, which leaves what follows it free.
  EXPECT_NE(run.out.find("A wins 1, draws 0, losses 1\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("(Elo +0, "), std::string::npos) << run.out;
}

TEST(KavantoMatchTest, ASequentialTestEndsTheMatchOnceItDecides) {
  // Meister at a small budget is far stronger than level 0: the test decides
  // long before the most games, after the same games whatever the jobs.
  const auto sprtMatch = [](const char* jobs) {
    // The hypotheses are Elo 0 and Elo 200. With the default error rates of 0.05 the bounds are
    // ln(0.95 / 0.05) = 2.94 and its negative, the figures in the pattern below.
    return runProgram({match, "--sprt", "0", "200", "-n", "400", "--opening", "2", "--seed", "2",
                       "--quiet", "-j", jobs, "builtin:4:defensive:n300", "builtin:0"});
  };
  const programRun one = sprtMatch("1"), many = sprtMatch("4");
  ASSERT_EQ(one.exitCode, 0) << one.err;
  ASSERT_EQ(many.exitCode, 0) << many.err;
  EXPECT_EQ(repeatablePart(one.out), repeatablePart(many.out));
  EXPECT_NE(one.out.find("at most 400 games"), std::string::npos) << one.out;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(
      one.out, m,
      std::regex("sequential test of H0: Elo 0 against H1: Elo 200 \\(alpha 0.05, beta 0.05\\): "
                 "H1 accepted after (\\d+) games; LLR (\\d\\.\\d\\d), bounds -2.94 and 2.94; "
                 "(\\d+) distinct pairs\n")))
      << one.out;
  const int games = std::stoi(m[1]);
  EXPECT_LT(games, 100);
  EXPECT_GE(std::stod(m[2]), 2.94);
  // Twice the distinct pairs equals the games only if the games come in whole pairs and no pair
  // was repeated: 20 games need 10 distinct pairs.
  EXPECT_EQ(std::stoi(m[3]) * 2, games);
  // The score and the tally are of the games the test read.
  const tally t = tallyOf(one.out);
  EXPECT_EQ(t.wins + t.draws + t.losses, games) << one.out;
  EXPECT_GT(t.wins, t.losses);

  // At the most games without a decision, the test says so.
  const programRun brief = runProgram({match, "--sprt", "0", "10", "-n", "5", "--opening", "2",
                                       "--seed", "2", "--quiet", "builtin:1", "builtin:0"});
  ASSERT_EQ(brief.exitCode, 0) << brief.err;
  EXPECT_TRUE(std::regex_search(brief.out, std::regex("\\): undecided after 4 games; LLR -?\\d\\.\\d\\d, bounds "
                                                      "-2.94 and 2.94; 2 distinct pairs\n")))
      << brief.out;
  EXPECT_NE(brief.out.find("A wins"), std::string::npos);
}

TEST(KavantoMatchTest, ABuiltinPlayerPlaysTheCoefficientsGiven) {
  const std::string base =
      ::testing::TempDir() + "/kavanto-match-set-" + std::to_string(::getpid());
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  const std::string file = base + "/contrary.txt";
  std::ofstream(file) << "-5 3.5 -1.5 1.5 -1 1 2 -2 1 -0.2 1 -0.5\n";
  const std::string shipped = base + "/shipped.txt";
  // The safe point weight follows the coefficients on the same line, the layout of a plain set
  // file. The temporary stream closes at the end of the statement, so the file is complete before
  // a match reads it.
  std::ofstream(shipped) << coefficientsText(shippedMeisterWeights.coefficients) << ' '
                         << numberText(shippedMeisterWeights.safePointWeight) << '\n';
  // The first game of a seeded match against the same opponent, as written to its file.
  const auto firstGame = [&](const std::string& player, const std::string& sgf) {
    // Seed and opponent are the same in each call, so the games can part only through the first
    // player's coefficients. Each call needs its own folder, or they would share game-0001.sgf.
    const programRun run = runProgram({match, "-n", "1", "--seed", "5", "--quiet", "--sgf",
                                       base + "/" + sgf, player, "builtin:1"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return std::pair(run.out, slurp(base + "/" + sgf + "/game-0001.sgf"));
  };
  const auto [startReport, startGame] = firstGame("builtin:4:defensive:n2000:start", "start");
  const auto [fileReport, fileGame] = firstGame("builtin:4:defensive:n2000:" + file, "file");
  const auto [shippedReport, shippedGame] =
      firstGame("builtin:4:defensive:n2000:" + shipped, "shipped");
  const auto [plainReport, plainGame] = firstGame("builtin:4:defensive:n2000", "plain");
  // The comparison starts at Black's first move, which leaves out the header. A game without one
  // makes find return npos and substr throw, so the test fails rather than comparing empty texts.
  const auto moves = [](const std::string& sgf) { return sgf.substr(sgf.find(";B[")); };
  EXPECT_NE(moves(startGame), moves(fileGame));
  EXPECT_NE(moves(startGame), moves(shippedGame));
  // Without a set and without the window's settings, the shipped set.
  EXPECT_EQ(moves(plainGame), moves(shippedGame));
  EXPECT_NE(startReport.find(
                "A: Kavanto built-in (level 4, defensive, 2000 nodes, coefficients start)\n"),
            std::string::npos)
      << startReport;
  std::filesystem::remove_all(base);
}

TEST(KavantoMatchTest, TrainingWritesTheSetItReportsForThePlayersToRead) {
  const std::string base =
      ::testing::TempDir() + "/kavanto-match-train-" + std::to_string(::getpid());
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  const std::string file = base + "/trained.ini";
  const programRun run = runProgram(
      {match, "--train",       "1", "--train-games", "6", "--train-search", "0",    "--train-pairs",
       "16",  "--train-curve", "0", "--verify",      "0", "--train-budget", "n300", "-j",
       "2",   "--seed",        "3", "--train-out",   file});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("round 1: "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("learning curve"), std::string::npos) << run.out;
  const std::string written = slurp(file);
  ASSERT_EQ(written.rfind("[Training]\n", 0), 0u) << written;
  // The section printed last is the one written.
  EXPECT_EQ(run.out.substr(run.out.size() - written.size()), written);
  // A player given the file plays its master set.
  const std::string master = written.substr(written.find("master=") + 7);
  std::string plain = master.substr(0, master.find('\n'));
  // This key is optional. Its value begins 17 characters on, the length of "masterSafePoints=",
  // and goes after the coefficients, as in a plain set file.
  if (const auto safe = written.find("masterSafePoints="); safe != std::string::npos)
    plain += " " + written.substr(safe + 17, written.find('\n', safe) - safe - 17);
  std::ofstream(base + "/plain.txt") << plain << "\n";
  const auto firstGame = [&](const std::string& set, const std::string& sgf) {
    const programRun game =
        runProgram({match, "-n", "1", "--seed", "5", "--quiet", "--sgf", base + "/" + sgf,
                    "builtin:4:defensive:n2000:" + set, "builtin:1"});
    EXPECT_EQ(game.exitCode, 0) << game.err;
    const std::string text = slurp(base + "/" + sgf + "/game-0001.sgf");
    return text.substr(text.find(";B["));
  };
  EXPECT_EQ(firstGame(file, "file"), firstGame(base + "/plain.txt", "plain"));
  std::filesystem::remove_all(base);
}

TEST(KavantoMatchTest, RefusesBadCommandLines) {
  struct usageCase {
    std::vector<std::string> args;
    int exitCode;
    const char* message;
  };
  // Exit code 2 is for a command line refused as written, 1 for one that parses but whose engine
  // cannot be started or does not answer. So /bin/true, which runs and ends without a reply, gives
  // 1, while an unclosed quote in the engine command gives 2.
  const usageCase cases[] = {
      {{match}, 2, "two players are needed"},
      {{match, "builtin"}, 2, "two players are needed"},
      {{match, "-n", "0", "builtin", "builtin"}, 2, "--games"},
      {{match, "-j", "x", "builtin", "builtin"}, 2, "--jobs"},
      {{match, "--timeout", "-1", "builtin", "builtin"}, 2, "--timeout"},
      {{match, "builtin:9", "builtin"}, 2, "level"},
      {{match, "--bogus", "builtin", "builtin"}, 2, "unknown option"},
      {{match, "builtin", "/nonexistent/engine --mode gtp"}, 1, "/nonexistent/engine"},
      {{match, "builtin", "/bin/true"}, 1, "does not answer"},
      {{match, "builtin", "engine 'unclosed"}, 2, "unterminated"},
      {{match, "builtin:4:defensive:n100:/nonexistent/set.ini", "builtin"},
       2,
       "cannot read '/nonexistent/set.ini'"},
      {{match, "--train", "1", "--train-budget", "n100:start"}, 2, "--train-budget"},
      // Players that never vary would repeat six games; fewer are fine.
      {{match, "-n", "7", "builtin:4:defensive:n100", "builtin:4:aggressive:n200"}, 2, "--opening N"},
      {{match, "--sprt", "0", "10", "builtin:4:defensive:n100", "builtin:4:defensive:n100"},
       2,
       "the same 6 games over and over"},
  };
  for (const usageCase& c : cases) {
    const programRun run = runProgram(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

// Stopped by a signal while an engine thinks, the match ends that engine
// and reports the games it has.
TEST(KavantoMatchTest, ASignalEndsTheEnginesAndReportsWhatWasPlayed) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    const std::string base = ::testing::TempDir() + "/kavanto-match-signal-" + std::to_string(::getpid());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, (base + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The engine may think for 600 seconds and the timeout is 1000, so neither ends the first move
    // before the signal arrives.
    const std::string thinker = engine + " --no-trace --level 4 --think-ms 600000";
    const char* args[] = {match.c_str(), "-n", "4", "-j", "1", "--timeout", "1000", "builtin:0", thinker.c_str(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, args[0], &actions, nullptr, const_cast<char**>(args), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The first game's engine is thinking once it has been started.
    std::vector<pid_t> engines;
    // Waits at most 200 times 25 ms, five seconds in all. Children are looked up only once the
    // line ending in "jobs" is in the report.
    for (int i = 0; i < 200 && engines.size() < 1; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
      if (slurp(base + ".out").find("jobs\n") != std::string::npos) engines = childrenOf(pid);
    }
    ASSERT_EQ(engines.size(), 1u);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(pid, signal);
    const bool matchEnded = endsWithin(pid, std::chrono::milliseconds(3000));
    // The kill must come before waitpid, which would otherwise block for as long as a match that
    // ignored the signal went on.
    if (!matchEnded) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(matchEnded);
    // The signal must be caught and end in a normal exit, with the shell's convention of 128 plus
    // its number: 143 for SIGTERM, 130 for SIGINT.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + signal) << status;
    // The engine is the match's child, not the test's, so waitpid cannot be used on it and its end
    // is polled for. One left over is killed, as it could go on thinking for minutes.
    const bool engineEnded = endsWithin(engines[0], std::chrono::milliseconds(3000));
    if (!engineEnded) kill(engines[0], SIGKILL);
    EXPECT_TRUE(engineEnded);
    const std::string out = slurp(base + ".out");
    EXPECT_NE(out.find("stopped after 0 of 4 games\n"), std::string::npos) << out;
    EXPECT_NE(out.find("A wins 0, draws 0, losses 0\n"), std::string::npos) << out;
    EXPECT_NE(out.find("score of A: no games to score\n"), std::string::npos) << out;
    std::remove((base + ".out").c_str());
  }
}

TEST(KavantoMatchTest, TheTimeoutHoldsForTheFirstQuestionToo) {
  const auto before = std::chrono::steady_clock::now();
  const programRun run = runProgram({match, "--timeout", "0.5", "builtin", "/bin/sh -c 'sleep 30'"});
  // Four seconds lies well above the 0.5 second timeout and well below the 30 second sleep, so
  // passing shows that the timeout ended the wait and not the engine's own exit.
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(4));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("does not answer 'name'"), std::string::npos) << run.err;
}

TEST(KavantoMatchTest, ShortMatchAgainstGnuGo) {
  if (!std::filesystem::exists(gnugo)) GTEST_SKIP() << "GNU Go is not installed";
  const programRun run =
      runProgram({match, "-n", "2", "-j", "2", "--seed", "8", "builtin:1", std::string(gnugo) + " --mode gtp --level 1"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("B: GNU Go"), std::string::npos) << run.out;
  const tally t = tallyOf(run.out);
  EXPECT_EQ(t.wins + t.draws + t.losses, 2) << run.out;
  EXPECT_NE(run.out.find("A 0, B 0\n"), std::string::npos) << run.out;
}
}  // namespace
