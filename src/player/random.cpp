/*
 * Sends draws, seeding and clock reads to the calling thread's installed source, else to the C
 * library.
 */
#include "player/random.h"

#include <cstdlib>

namespace {
// Never deleted here, so a source must outlive its installation.
thread_local RandomSource* current = nullptr;
}

void setRandomSource(RandomSource* source) { current = source; }
RandomSource* randomSource() { return current; }

int playerRand() { return current ? current->next() : std::rand(); }
void playerSrand(unsigned seed) {
  if (current)
    current->seed(seed);
  else
    std::srand(seed);
}
std::time_t playerTime() { return current ? current->now() : std::time(nullptr); }
