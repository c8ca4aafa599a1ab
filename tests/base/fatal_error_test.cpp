#include "base/fatal_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/allocation.h"
#include "board/board.h"
#include "board/game.h"

namespace {

void showToStderr(const char* message) { std::fprintf(stderr, "[box] Error! %s\n", message); }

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

TEST(FatalErrorDeathTest, SecondReportWhileEndingExitsTwo) {
  EXPECT_EXIT(
      {
        std::atexit([] { FatalError("second report"); });
        FatalError("first report");
      },
      testing::ExitedWithCode(2), "first report\n(.|\n)*second report");
}

struct AllocationCase {
  const char* message;
  void (*operation)();
};

class AllocationFailureDeathTest : public testing::TestWithParam<AllocationCase> {};

TEST_P(AllocationFailureDeathTest, ReachesTheFatalReportWithItsMessage) {
  const AllocationCase& c = GetParam();
  EXPECT_EXIT(
      {
        errno = 0;
        c.operation();
      },
      testing::ExitedWithCode(255), std::string("Error: ") + c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, AllocationFailureDeathTest,
    testing::Values(
        AllocationCase{"memory allocation error \\(constructor\\)",
                       [] {
                         failAllocationAfter(0);
                         board b(9, 9);
                       }},
        AllocationCase{"memory allocation error \\(assignment\\)",
                       [] {
                         board big;
                         const board small(9, 9);
                         failAllocationAfter(0);
                         big = small;
                       }},
        AllocationCase{"memory allocation error \\(newstones\\)",
                       [] {
                         stones list;
                         failAllocationAfter(0);
                         list.add(stone(black, 1, 1));
                       }},
        AllocationCase{"libboard: memory allocation error", [] {
                         const board b(9, 9);
                         failAllocationAfter(0);
                         b.libboard();
                       }}));

}  // namespace
