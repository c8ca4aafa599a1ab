#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

// One answer of an outside engine.
struct GtpAnswer {
  enum status {
    ok,         // "= text"
    refused,    // "? text"
    timeout,    // no complete answer in time
    crashed,    // the engine closed its output or could not be written to
    malformed,  // an answer that is not GTP
    unasked,    // a second answer to the command before: text says what it was
  };
  status state = ok;
  std::string text;  // the answer without "=" or "?", the id and the closing empty line
};

// An outside GTP engine run as a child process (no shell), talked to
// through pipes. Not shared between threads.
class GtpClient {
 public:
  // Starts argv[0], looked up on PATH, with its standard error going to ours
  // when keepStderr and to /dev/null otherwise. Null with `error` set when the
  // program cannot be started. Writing to an engine that has gone must not end
  // the caller, so the first start ignores SIGPIPE in this process.
  static std::unique_ptr<GtpClient> start(const std::vector<std::string>& argv, bool keepStderr,
                                          std::string& error);
  ~GtpClient();
  GtpClient(const GtpClient&) = delete;
  GtpClient& operator=(const GtpClient&) = delete;

  // Sends one command (a line without its newline) and waits up to `limit`
  // for its answer. After timeout, crashed, malformed or unasked the engine
  // is stopped and every later command gives crashed.
  GtpAnswer send(const std::string& command, std::chrono::milliseconds limit);
  bool running() const { return pid_ > 0; }

  // Kills every engine's process group and every one started later, and
  // makes every later command give crashed. Safe in a signal handler.
  static void stopAll();

  // Longest answer taken, so that a runaway engine cannot fill our memory.
  static constexpr std::size_t answerLimit = 1 << 20;

 private:
  GtpClient(pid_t pid, int toEngine, int fromEngine)
      : pid_(pid), group_(pid), toEngine_(toEngine), fromEngine_(fromEngine) {}
  void stop(bool politely);
  // Reaps the engine after it closed its output: " (exit code N)" or "".
  std::string exitStatus();

  pid_t pid_;
  pid_t group_;  // the engine's process group, killed when it is stopped
  int toEngine_;
  int fromEngine_;
  std::string pending_;  // read but not yet part of an answer
  std::string lastCommand_;
};
