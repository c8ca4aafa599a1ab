#include "base/fatal_error.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {
std::atomic<FatalErrorHook> hook{nullptr};
std::atomic<bool> reportInProgress{false};
}  // namespace

void SetFatalErrorHook(FatalErrorHook h) { hook = h; }
FatalErrorHook GetFatalErrorHook() { return hook; }

void FatalError(const char* format, ...) {
  const int error = errno;
  if (error != 0)
    std::fprintf(stderr, "\nError (%d): ", error);
  else
    std::fprintf(stderr, "\nError: ");

  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fprintf(stderr, "\n");
  std::fflush(stderr);

  char buffer[256];
  std::vsnprintf(buffer, sizeof buffer, format, again);
  va_end(again);

  if (FatalErrorHook h = hook.load()) h(buffer);

  // A report raised while the process is already ending after an earlier one
  // (a static destructor, say) must not run the exit handlers a second time.
  if (reportInProgress.exchange(true)) std::_Exit(2);
  std::exit(-1);
}
