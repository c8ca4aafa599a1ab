// A failed allocation in the board model reaches the fatal error report with
// the message of the operation that failed.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "base/allocation.h"
#include "board/board.h"
#include "board/stones.h"

namespace {

// The message is used as a regular expression, hence the escaped parentheses. The operation is a
// plain function pointer, so its lambda cannot capture anything.
struct AllocationCase {
  const char* message;
  void (*operation)();
};

class AllocationFailureDeathTest : public testing::TestWithParam<AllocationCase> {};

// errno is cleared first because a nonzero value would change the prefix to "Error (n): " and the
// pattern would not match.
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
                         // Both boards are built before the failure is armed; otherwise a
                         // constructor would report its own message. Their sizes differ, 19x19
                         // against 9x9.
                         board big;
                         const board small(9, 9);
                         failAllocationAfter(0);
                         big = small;
                       }},
        AllocationCase{"memory allocation error \\(newstones\\)",
                       [] {
                         // Armed only once the list exists, so that the failure falls in add.
                         stones list;
                         failAllocationAfter(0);
                         list.add(stone(colour::black, 1, 1));
                       }},
        AllocationCase{"libboard: memory allocation error", [] {
                         // The board must be complete first, so that libboard makes the failing
                         // request.
                         const board b(9, 9);
                         failAllocationAfter(0);
                         b.libboard();
                       }}));

}  // namespace
