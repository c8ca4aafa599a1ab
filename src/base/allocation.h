#pragma once

#include <cstddef>

// Every allocation of the board model goes through here, so that a failure
// reaches the fatal error report with the message of the operation that
// failed. Never returns null.
void* checkedAllocate(std::size_t bytes, const char* failureMessage);
void checkedRelease(void* memory);

// Fault injection for tests: after `countdown` more successful allocations,
// the next one fails. A negative value (the default) never fails.
void failAllocationAfter(int countdown);
