/*
 * Passes a child's standard streams through temporary files instead of pipes, so large input or
 * output cannot block either side, and reads them back once the child has ended. The remaining
 * helpers follow processes through Linux's /proc, which also works for those that are not children
 * of the test and so cannot be waited for.
 */
#pragma once

// Runs a built program with a given standard input and collects its output,
// for the tests of the command-line programs.

#include <fcntl.h>
#include <spawn.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

struct programRun {
  int exitCode = -1;  // -1 when it did not exit normally
  long maxResidentKb = 0;
  std::string out, err;
};

// A file that cannot be opened reads as an empty string, which the /proc helpers take as a process
// that has gone.
inline std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The folder the programs look in for the window's settings: by default
// one without any, so that no test plays a set the tester's window trained.
inline std::string noSettingsFolder() { return ::testing::TempDir() + "/kavanto-no-settings"; }

// Blocks until the program ends. The file names depend only on the test's process id, so calls
// within one process must follow one another. argv[0] must be a path, as posix_spawn does not
// search PATH.
inline programRun runProgram(const std::vector<std::string>& argv, const std::string& input = {},
                             const std::string& configHome = noSettingsFolder()) {
  const std::string base = ::testing::TempDir() + "/kavanto-run-" + std::to_string(::getpid());
  const std::string in = base + ".in", out = base + ".out", err = base + ".err";
  // The temporary stream closes at the end of this statement, so the input is complete before the
  // child opens it.
  std::ofstream(in, std::ios::binary) << input;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  programRun run;
  pid_t pid = 0;
  std::vector<std::string> environment{"XDG_CONFIG_HOME=" + configHome};
  // The inherited setting is left out so that the child sees just the one given above.
  for (char** e = environ; *e; ++e)
    if (!std::string_view(*e).starts_with("XDG_CONFIG_HOME=")) environment.emplace_back(*e);
  std::vector<char*> env;
  // Pointers are taken only once the list is complete, since growing it could move the strings.
  for (std::string& e : environment) env.push_back(e.data());
  env.push_back(nullptr);
  const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(failed, 0) << argv[0];
  if (failed == 0) {
    int status = 0;
    rusage usage{};
    // A signal can interrupt the wait, which is then started again.
    while (wait4(pid, &status, 0, &usage) < 0) {
    }
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    // wait4 reports this child's own peak, in kilobytes on Linux, so two runs can be compared.
    run.maxResidentKb = usage.ru_maxrss;
  }
  run.out = slurp(out);
  run.err = slurp(err);
  for (const std::string& f : {in, out, err}) std::remove(f.c_str());
  return run;
}

// The processes whose parent is `parent`, from /proc.
inline std::vector<pid_t> childrenOf(pid_t parent) {
  std::vector<pid_t> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string stat = slurp(entry.path().string() + "/stat");
    // The program name stands in parentheses and may itself hold spaces or ")". In "42 (a) b) S 7"
    // the last ")" is the one before the state, S, and the parent, 7.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(stat.substr(close + 2));
    char state = 0;
    pid_t ppid = 0;
    rest >> state >> ppid;
    if (ppid == parent) found.push_back(static_cast<pid_t>(std::stoi(name)));
  }
  return found;
}

// Gone, or a zombie that nobody has reaped yet.
inline bool processEnded(pid_t pid) {
  const std::string stat = slurp("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t close = stat.rfind(')');
  return close == std::string::npos || stat.compare(close + 2, 1, "Z") == 0;
}

inline bool endsWithin(pid_t pid, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The process is checked before the clock, so one already gone counts as ended even with a limit
  // of zero.
  while (!processEnded(pid)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}
