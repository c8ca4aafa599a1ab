#pragma once

#include <ctime>

// The computer player's random numbers and clock: rand(), srand() and
// time(NULL) of the C library unless a test or a match installs its own
// source for the current thread.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int next() = 0;                 // like rand(): 0..RAND_MAX
  virtual void seed(unsigned value) = 0;  // like srand()
  virtual std::time_t now() = 0;          // like time(NULL)
};

// null restores the C library for this thread.
void setRandomSource(RandomSource* source);
// This thread's source; null for the C library's, which all threads share.
RandomSource* randomSource();

int playerRand();
void playerSrand(unsigned seed);
std::time_t playerTime();
