/*
 * Compares a seedable generator draw by draw with the C library's srand and rand, and checks the
 * simulated clock and the per-thread random source that go with it. The sequence tests are skipped
 * outside glibc, since rand is a valid reference only there. srand changes state shared by the
 * whole process, so a test seeds it again before it draws.
 */
#include "gtp/glibc_random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace {
// The C library of this system is the reference the generator must match.
TEST(GlibcRandomTest, MatchesTheCLibrarySequenceForEverySeed) {
#ifndef __GLIBC__
  GTEST_SKIP() << "the reference sequence is the GNU C library's";
#endif
  for (unsigned seed : {0u, 1u, 2u, 42u, 127773u, 2147483646u, 2147483647u, 2147483648u, 4294967295u}) {
    SCOPED_TRACE(seed);
    GlibcRandom ours(seed);
    std::srand(seed);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours.next(), std::rand()) << "draw " << i;
  }
}

TEST(GlibcRandomTest, ReseedingRestartsTheSequence) {
#ifndef __GLIBC__
  GTEST_SKIP() << "the reference sequence is the GNU C library's";
#endif
  GlibcRandom ours(5);
  for (int i = 0; i < 100; ++i) ours.next();
  ours.seed(12345);
  std::srand(12345);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(ours.next(), std::rand());
}

TEST(GlibcRandomTest, DefaultStartIsTheLibrarysUnseededState) {
#ifndef __GLIBC__
  GTEST_SKIP() << "the reference sequence is the GNU C library's";
#endif
  GlibcRandom ours;
  std::srand(1);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(ours.next(), std::rand());
}

TEST(GlibcRandomTest, ClockStartsFromTheSeedAndTicksPerReading) {
  GlibcRandom a(9), b(9), c(10);
  const std::time_t first = a.now();
  EXPECT_EQ(first, GlibcRandom::clockStart(9));
  EXPECT_EQ(b.now(), first);
  // a has been read once already and so is one tick on, while b's first reading still equals the
  // start for seed 9.
  EXPECT_EQ(a.now(), first + 1);
  EXPECT_NE(c.now(), first);
  EXPECT_GT(first, 0);
}

TEST(GlibcRandomTest, InstalledSourceServesOnlyItsThread) {
  GlibcRandom ours(77);
  setRandomSource(&ours);
  int fromOtherThread = -1;
  std::srand(3);
  const int expectedOther = std::rand();
  // Reseeding with 3 lets the other thread's draw repeat expectedOther.
  std::srand(3);
  std::thread([&] { fromOtherThread = playerRand(); }).join();
  GlibcRandom reference(77);
  EXPECT_EQ(playerRand(), reference.next());
  // The source is a pointer to a local, so it is removed before that local dies.
  setRandomSource(nullptr);
  EXPECT_EQ(fromOtherThread, expectedOther);
}
}  // namespace
