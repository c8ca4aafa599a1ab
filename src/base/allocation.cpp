/*
 * Wraps malloc and free so that a failed allocation ends in FatalError, with a countdown for each
 * thread that can make one allocation fail on purpose.
 */
#include "base/allocation.h"

#include <cstdlib>

#include "base/fatal_error.h"

namespace {
thread_local int allocationsBeforeFailure = -1;
}

void failAllocationAfter(int countdown) { allocationsBeforeFailure = countdown; }

void* checkedAllocate(std::size_t bytes, const char* failureMessage) {
  void* memory = nullptr;
  if (allocationsBeforeFailure == 0) {
    allocationsBeforeFailure = -1;
  } else {
    if (allocationsBeforeFailure > 0) --allocationsBeforeFailure;
    // malloc(0) may return null, which would be taken for a failure.
    memory = std::malloc(bytes == 0 ? 1 : bytes);
  }
  if (memory == nullptr) FatalError("%s", failureMessage);
  return memory;
}

void checkedRelease(void* memory) { std::free(memory); }
