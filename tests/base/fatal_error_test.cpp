/*
 * Checks what FatalError writes and with which status it ends the process. EXPECT_EXIT runs each
 * block in a child process, so the errno, hook and exit handler set there do not reach the other
 * tests.
 */
#include "base/fatal_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>


namespace {

void showToStderr(const char* message) { std::fprintf(stderr, "[box] Error! %s\n", message); }

// The system keeps only the low eight bits of an exit status, so -1 arrives as 255.
TEST(FatalErrorDeathTest, WritesErrnoAndMessageThenExitsMinusOne) {
  EXPECT_EXIT(
      {
        errno = 12;
        FatalError("memory allocation error (%s)", "newmoves");
      },
      testing::ExitedWithCode(255), "\nError \\(12\\): memory allocation error \\(newmoves\\)\n");
}

TEST(FatalErrorDeathTest, WithoutErrnoWritesPlainPrefix) {
  EXPECT_EXIT(
      {
        errno = 0;
        FatalError("libboard: memory allocation error");
      },
      testing::ExitedWithCode(255), "^\nError: libboard: memory allocation error\n");
}

TEST(FatalErrorDeathTest, HookShowsTheMessage) {
  EXPECT_EXIT(
      {
        SetFatalErrorHook(showToStderr);
        errno = 0;
        FatalError("boom %d", 7);
      },
      testing::ExitedWithCode(255), "\\[box\\] Error! boom 7");
}

// The exit begun by the first report runs the handler, which reports again; status 2 must then
// replace 255.
TEST(FatalErrorDeathTest, SecondReportWhileEndingExitsTwo) {
  EXPECT_EXIT(
      {
        std::atexit([] { FatalError("second report"); });
        FatalError("first report");
      },
      testing::ExitedWithCode(2), "first report\n(.|\n)*second report");
}

}  // namespace
