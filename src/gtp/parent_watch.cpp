#include "gtp/parent_watch.h"

#include <unistd.h>

#include <chrono>
#include <thread>

void endWhenOrphaned() {
  const pid_t parent = ::getppid();
  if (parent <= 1) return;
  // Orphans are handed to another process, so the parent's id changes.
  std::thread([parent] {
    while (::getppid() == parent) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ::_exit(1);
  }).detach();
}
