/*
 * Runs a GTP engine as a child process and exchanges commands and answers with it over two pipes.
 * start spawns the engine in a process group of its own and lists that group for stopAll; send
 * writes one command and reads until an empty line ends the answer or the deadline passes. Text
 * read beyond an answer waits in pending_ for the next send. Failures that leave the exchange
 * unusable end in stop, which clears pid_, so that later sends report a crash at once.
 */
#include "match/gtp_client.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

extern char** environ;

namespace {
using clock_type = std::chrono::steady_clock;

// The running engines' process groups, for a signal handler to end them:
// fixed slots of lock-free atomics, since a handler may not lock or allocate.
constexpr int groupSlots = 1024;
std::atomic<pid_t> runningGroups[groupSlots];
std::atomic<bool> stoppingAll{false};
static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

// Compare-and-swap claims a zero slot, so two clients starting at once cannot take the same one.
// stopAll sets its flag before scanning and this function reads the flag after listing, so a group
// listed too late for the scan is killed here.
void registerGroup(pid_t group) {
  for (std::atomic<pid_t>& slot : runningGroups) {
    pid_t empty = 0;
    if (slot.compare_exchange_strong(empty, group)) break;
  }
  // A stop that came before the group was listed has not seen it.
  if (stoppingAll.load()) ::kill(-group, SIGKILL);
}

// An ended group must leave the list, since the system may give its number to other processes that
// a later stopAll would then hit.
void unregisterGroup(pid_t group) {
  for (std::atomic<pid_t>& slot : runningGroups) {
    pid_t listed = group;
    if (slot.compare_exchange_strong(listed, 0)) break;
  }
}

// Writing to an engine that has exited would otherwise end this whole process with SIGPIPE. With
// the signal ignored, write fails and writeAll returns false.
void ignoreBrokenPipes() {
  static std::once_flag once;
  std::call_once(once, [] { ::signal(SIGPIPE, SIG_IGN); });
}

// A passed deadline gives 0 and not a negative number, which would make poll wait without limit.
int remainingMilliseconds(clock_type::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock_type::now()).count();
  return left < 0 ? 0 : static_cast<int>(left);
}

// The engine's input is non-blocking, so that an engine that stops reading
// cannot hold us past the deadline.
bool writeAll(int fd, const std::string& data, clock_type::time_point deadline) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      pollfd p{fd, POLLOUT, 0};
      const int ready = ::poll(&p, 1, remainingMilliseconds(deadline));
      if (ready < 0 && errno == EINTR) continue;
      // poll does not set errno when it times out. EAGAIN is the mark by which send tells a
      // timeout from a closed pipe.
      if (ready == 0) errno = EAGAIN;
      if (ready <= 0) return false;
      continue;
    }
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The end of the first complete answer in text (after its empty line), or npos.
std::size_t answerEnd(const std::string& text) {
  // In "= D4\n\n" the empty line is found at 4, so the answer ends at 6.
  const std::size_t at = text.find("\n\n");
  return at == std::string::npos ? at : at + 2;
}

// Takes "=12 D4\n\n" apart as the status sign, an optional number that is skipped, one space and
// the text D4. A question mark in place of the equals sign means refused.
GtpAnswer parseAnswer(std::string text) {
  GtpAnswer answer;
  while (!text.empty() && text.back() == '\n') text.pop_back();
  if (text.empty() || (text[0] != '=' && text[0] != '?')) {
    answer.state = GtpAnswer::malformed;
    answer.text = text.substr(0, 200);
    return answer;
  }
  answer.state = text[0] == '=' ? GtpAnswer::ok : GtpAnswer::refused;
  std::size_t at = 1;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  // Only a blank, a line end or nothing may follow the number, so "=D4" is malformed.
  if (at < text.size() && text[at] != ' ' && text[at] != '\n') {
    answer.state = GtpAnswer::malformed;
    answer.text = text.substr(0, 200);
    return answer;
  }
  if (at < text.size() && text[at] == ' ') ++at;
  answer.text = text.substr(at);
  return answer;
}
}  // namespace

std::unique_ptr<GtpClient> GtpClient::start(const std::vector<std::string>& argv, bool keepStderr,
                                            std::string& error) {
  if (argv.empty() || argv[0].empty()) {
    error = "no engine command";
    return nullptr;
  }
  ignoreBrokenPipes();
  int input[2], output[2];
  // Close-on-exec keeps these ends out of other programs started from here; a stray copy of a
  // write end would hide the end of file from its reader. The dup2 actions below give the engine
  // copies without that flag.
  if (::pipe2(input, O_CLOEXEC) != 0) {
    error = std::string("cannot make a pipe: ") + std::strerror(errno);
    return nullptr;
  }
  if (::pipe2(output, O_CLOEXEC) != 0) {
    error = std::string("cannot make a pipe: ") + std::strerror(errno);
    ::close(input[0]);
    ::close(input[1]);
    return nullptr;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  if (!keepStderr) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  // The engine gets the signal defaults and mask of a program started from a shell.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  // An ignored signal stays ignored across exec, so the engine would otherwise inherit what
  // ignoreBrokenPipes set.
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  // Its own process group, so that stopping it also stops what it started.
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so the message is made from failure and not from
  // errno.
  const int failure = ::posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(input[0]);
  ::close(output[1]);
  if (failure != 0) {
    error = "cannot start '" + argv[0] + "': " + std::strerror(failure);
    ::close(input[1]);
    ::close(output[0]);
    return nullptr;
  }
  ::fcntl(input[1], F_SETFL, ::fcntl(input[1], F_GETFL) | O_NONBLOCK);
  // Spawning with process group 0 made the engine the leader of a new group, so its pid is also
  // the group's number.
  registerGroup(pid);
  return std::unique_ptr<GtpClient>(new GtpClient(pid, input[1], output[0]));
}

// Only kills; reaping and closing are left to each client's stop. The flag is never cleared, so
// later sends are refused and engines started afterwards are killed as they are listed.
void GtpClient::stopAll() {
  stoppingAll.store(true);
  for (std::atomic<pid_t>& slot : runningGroups)
    if (const pid_t group = slot.load(); group > 0) ::kill(-group, SIGKILL);
}

GtpClient::~GtpClient() { stop(true); }

std::string GtpClient::exitStatus() {
  // An engine that closed its output is usually exiting; its status says why.
  int status = 0;
  pid_t done = 0;
  // Waits at most 50 times 10 ms. An engine still running after that gives an empty text and is
  // killed by stop.
  for (int i = 0; i < 50 && done == 0; ++i) {
    done = ::waitpid(pid_, &status, WNOHANG);
    if (done == 0) ::usleep(10000);
  }
  std::string text;
  if (done == pid_) {
    // The child is reaped, so stop must neither signal nor wait for this pid again.
    pid_ = 0;
    if (WIFEXITED(status)) text = " (exit code " + std::to_string(WEXITSTATUS(status)) + ")";
    if (WIFSIGNALED(status)) text = " (killed by signal " + std::to_string(WTERMSIG(status)) + ")";
  }
  stop(false);
  return text;
}

// The polite way sends quit, closes the engine's input and allows it a second to close its output,
// then about half a second to exit. Both ways end by killing the group and reaping the engine. A
// repeated call, as from the destructor after a failed send, finds the ids at 0 and the
// descriptors at -1 and does nothing.
void GtpClient::stop(bool politely) {
  if (pid_ > 0 && politely) {
    // Give the engine a moment to leave by itself before it is killed.
    const auto deadline = clock_type::now() + std::chrono::milliseconds(1000);
    writeAll(toEngine_, "quit\n", deadline);
    ::close(toEngine_);
    // Keeps the close at the end from hitting a descriptor number that may have been reused by
    // then.
    toEngine_ = -1;
    for (;;) {
      // Output is read and thrown away, since an engine blocked on a full pipe could not get as
      // far as quitting.
      pollfd p{fromEngine_, POLLIN, 0};
      const int ready = ::poll(&p, 1, remainingMilliseconds(deadline));
      if (ready <= 0) break;
      char scratch[4096];
      const ssize_t n = ::read(fromEngine_, scratch, sizeof scratch);
      if (n == 0 || (n < 0 && errno != EINTR)) break;
    }
    for (int i = 0; i < 50; ++i) {
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = 0;
        break;
      }
      ::usleep(10000);
    }
  }
  // Done even when the engine left by itself, because processes it started may still be running in
  // its group.
  if (group_ > 0) {
    ::kill(-group_, SIGKILL);
    unregisterGroup(group_);
  }
  group_ = 0;
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid_ = 0;
  }
  if (toEngine_ >= 0) ::close(toEngine_);
  if (fromEngine_ >= 0) ::close(fromEngine_);
  toEngine_ = fromEngine_ = -1;
}

GtpAnswer GtpClient::send(const std::string& command, std::chrono::milliseconds limit) {
  if (pid_ <= 0 || stoppingAll.load()) return {GtpAnswer::crashed, "engine is not running"};
  // Whatever came since the last answer was asked by nobody.
  for (pollfd p{fromEngine_, POLLIN, 0}; ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN);) {
    char chunk[4096];
    const ssize_t n = ::read(fromEngine_, chunk, sizeof chunk);
    if (n <= 0 || pending_.size() > answerLimit) break;
    pending_.append(chunk, static_cast<std::size_t>(n));
  }
  std::erase(pending_, '\r');
  if (const std::size_t start = pending_.find_first_not_of('\n'); start != std::string::npos) {
    // Without an empty line answerEnd gives npos and the rest is taken whole. lastCommand_ still
    // names the previous command here, which is the one answered twice.
    const std::string extra = parseAnswer(pending_.substr(start, answerEnd(pending_.substr(start)))).text;
    const std::string text = "'" + lastCommand_ + "' was answered twice (the second answer: '" +
                             extra.substr(0, 80) + "')";
    stop(false);
    return {GtpAnswer::unasked, text};
  }
  pending_.clear();
  lastCommand_ = command;
  const auto deadline = clock_type::now() + limit;
  if (!writeAll(toEngine_, command + "\n", deadline)) {
    // errno has to be read before stop, whose system calls may overwrite it.
    const bool timedOut = errno == EAGAIN;
    stop(false);
    if (timedOut) return {GtpAnswer::timeout, "engine does not read its input"};
    return {GtpAnswer::crashed, "engine closed its input"};
  }
  for (;;) {
    // Carriage returns are GTP's to ignore.
    std::erase(pending_, '\r');
    // Empty lines before an answer are tolerated.
    const std::size_t start = pending_.find_first_not_of('\n');
    if (start == std::string::npos)
      pending_.clear();
    else if (start > 0)
      pending_.erase(0, start);
    const std::size_t end = answerEnd(pending_);
    if (end != std::string::npos) {
      GtpAnswer answer = parseAnswer(pending_.substr(0, end));
      // What follows the answer stays in pending_, where the next send finds it and reports it as
      // unasked.
      pending_.erase(0, end);
      if (answer.state == GtpAnswer::malformed) stop(false);
      return answer;
    }
    if (pending_.size() > answerLimit) {
      stop(false);
      return {GtpAnswer::malformed, "answer too long"};
    }
    pollfd p{fromEngine_, POLLIN, 0};
    const int ready = ::poll(&p, 1, remainingMilliseconds(deadline));
    // The time left is worked out anew from the deadline on each pass, so interruptions do not
    // lengthen the wait.
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) {
      stop(false);
      return {GtpAnswer::crashed, std::string("cannot wait for the engine: ") + std::strerror(errno)};
    }
    if (ready == 0) {
      stop(false);
      return {GtpAnswer::timeout, "no answer in time"};
    }
    char chunk[4096];
    const ssize_t n = ::read(fromEngine_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    // exitStatus also calls stop, so this return needs no call of its own.
    if (n <= 0) return {GtpAnswer::crashed, "engine closed its output" + exitStatus()};
    pending_.append(chunk, static_cast<std::size_t>(n));
  }
}
