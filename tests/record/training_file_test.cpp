/*
 * Writes short texts to a scratch file, reads them back through the training file functions and
 * compares the result. readCoefficientsFile gives a variant, either the weights or a message
 * saying why there are none, so the tests check which one it holds before they take it out.
 * readTrainingSets and readMeisterLearning give no message: on text they cannot use they fall back
 * to the shipped weights or to an empty learning. The tests of writing also check that the rest of
 * the file stays.
 */
#include "record/training_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;

// Twelve different numbers, so that a swapped or shifted entry shows; the last has a fraction, so
// that reading whole numbers only would show too.
const CoefficientSet countingSet{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12.5};

class CoefficientsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder.
    // Process ids come round again, so a folder left by an aborted run is removed first.
    folder_ = fs::path(::testing::TempDir()) / ("kavanto-set-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  // Each call overwrites the same file, so a test must finish reading one text before it writes
  // the next. The stream is a temporary that closes at the end of its statement, so the text is on
  // disk when the path is returned.
  fs::path write(const std::string& text) const {
    const fs::path file = folder_ / "set";
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  fs::path folder_;
};

TEST_F(CoefficientsFileTest, ReadsTheMasterSetOrAPlainList) {
  const struct {
    const char* text;
    const char* why;
  } cases[] = {
      {"1 2 3 4 5 6 7 8 9 10 11 12.5\n", "a plain list"},
      {"1 2 3 4 5 6\n7 8 9 10 11 12.5", "a list over two lines without a last line end"},
      {"[Setup]\r\ndifLevel=4\r\n[training]\r\nblack=0 0 0 0 0 0 0 0 0 0 0 0\r\n"
       "Master = 1 2 3 4 5 6 7 8 9 10 11 12.5\r\n",
       "the settings file of another line end, the names in another case"},
      {"[Training]\nmaster=1 2 3 4 5 6 7 8 9 10 11 12.5\n[Training]\nmaster=0 0 0 0 0 0 0 0 0 0 0 "
       "0\n",
       "the first section wins, as the window reads it"},
  };
  for (const auto& c : cases) {
    const auto read = readCoefficientsFile(write(c.text));
    // The message after << is evaluated only when the check fails, which is when the variant holds
    // the string; std::get would throw otherwise.
    ASSERT_TRUE(std::holds_alternative<MeisterWeights>(read))
        << c.why << ": " << std::get<std::string>(read);
    EXPECT_EQ(std::get<MeisterWeights>(read), (MeisterWeights{countingSet, startSafePointWeight}))
        << c.why;
  }
}

TEST_F(CoefficientsFileTest, ReadsTheSafePointsWeightBesideTheSet) {
  const struct {
    const char* text;
    const char* why;
  } cases[] = {
      {"1 2 3 4 5 6 7 8 9 10 11 12.5 0.25\n", "a thirteenth number in a plain list"},
      {"[Training]\nmaster=1 2 3 4 5 6 7 8 9 10 11 12.5\nmasterSafePoints=0.25\n", "its own key"},
  };
  for (const auto& c : cases) {
    const auto read = readCoefficientsFile(write(c.text));
    ASSERT_TRUE(std::holds_alternative<MeisterWeights>(read))
        << c.why << ": " << std::get<std::string>(read);
    EXPECT_EQ(std::get<MeisterWeights>(read), (MeisterWeights{countingSet, 0.25})) << c.why;
  }
}

TEST_F(CoefficientsFileTest, ReadsTheSectionTrainingWrites) {
  TrainingSets sets;
  // A third and a tiny negative number have no short decimal form. The exact comparison below
  // holds only if the text carries enough digits to give back the same double.
  sets.black[0] = 1.0 / 3;
  sets.white[11] = -2e-9;
  sets.master = countingSet;
  // At the start set's weight, the weight is not written, and the section
  // stays as it was.
  sets.masterSafePointWeight = startSafePointWeight;
  EXPECT_EQ(trainingSectionText(sets).find("masterSafePoints"), std::string::npos);
  sets.masterSafePointWeight = 0.1;
  const std::string text = trainingSectionText(sets);
  // rfind with position 0 can match only at the very start, so this asks that the text begins with
  // the section and its black set.
  EXPECT_EQ(text.rfind("[Training]\nblack=", 0), 0u) << text;
  const fs::path file = write(text);
  EXPECT_EQ(readTrainingSets(file), sets);
  const auto read = readCoefficientsFile(file);
  ASSERT_TRUE(std::holds_alternative<MeisterWeights>(read));
  EXPECT_EQ(std::get<MeisterWeights>(read), (MeisterWeights{countingSet, 0.1}));
}

// A master set without a weight was written when the weight was the start
// set's; no master set at all is the shipped set with its own weight.
TEST_F(CoefficientsFileTest, AMasterSetKeepsTheWeightItWasWrittenWith) {
  // A list of three numbers is no master set, and the readable weight of 0.25 beside it is then
  // dropped as well: set and weight come from the same source.
  const struct {
    const char* text;
    MeisterWeights master;
  } cases[] = {
      {"[Training]\nmaster=1 2 3 4 5 6 7 8 9 10 11 12.5\n", {countingSet, startSafePointWeight}},
      {"[Training]\nblack=1 2 3 4 5 6 7 8 9 10 11 12.5\n", shippedMeisterWeights},
      {"[Training]\nmaster=1 2 3\nmasterSafePoints=0.25\n", shippedMeisterWeights},
      {"[Settings]\nboardSize=10\n", shippedMeisterWeights},
  };
  for (const auto& c : cases)
    EXPECT_EQ(readTrainingSets(write(c.text)).masterWeights(), c.master) << c.text;
}

TEST_F(CoefficientsFileTest, RefusesWhatIsNoSet) {
  // The reason is a fragment of the expected message. Eleven or fourteen numbers, or a nan, are
  // "neither" list nor section, while a master key with an unreadable value is named as the fault.
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"1 2 3 4 5 6 7 8 9 10 11\n", "neither"},
      {"1 2 3 4 5 6 7 8 9 10 11 12 13 14\n", "neither"},
      {"1 2 3 4 5 6 7 8 9 10 11 nan\n", "neither"},
      {"", "neither"},
      // A section without a master set is no list either, though it holds one.
      {"[Training]\nblack=1 2 3 4 5 6 7 8 9 10 11 12\n", "neither"},
      {"[Training]\nmaster=1 2 3 4 5 6 7 8 9 10 11 12 x\n", "master set in"},
      {"[Training]\nmaster=\n", "master set in"},
      {"[Training]\nmaster=1 2 3 4 5 6 7 8 9 10 11 12\nmasterSafePoints=half\n",
       "safe points' weight in"},
  };
  for (const auto& c : cases) {
    const auto read = readCoefficientsFile(write(c.text));
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.text;
    EXPECT_NE(std::get<std::string>(read).find(c.reason), std::string::npos)
        << std::get<std::string>(read);
  }
  // On Linux a file stream can open a folder and fails only when it reads, so a check of the
  // opening alone would take this for an empty file.
  const auto folder = readCoefficientsFile(folder_);
  ASSERT_TRUE(std::holds_alternative<std::string>(folder));
  EXPECT_NE(std::get<std::string>(folder).find("cannot read '" + folder_.string() + "'"),
            std::string::npos);
  const auto missing = readCoefficientsFile(folder_ / "none");
  ASSERT_TRUE(std::holds_alternative<std::string>(missing));
  EXPECT_NE(std::get<std::string>(missing).find("No such file"), std::string::npos);
}
}  // namespace

namespace {
// Where the learning stood comes back after a restart, beside the sets and
// the other settings; what cannot be read starts from nothing.
TEST_F(CoefficientsFileTest, TheLearningsRoundsAndCurveComeBack) {
  const fs::path file =
      write("[Anzeige]\nBrett=9\n[Training]\nmaster=" + coefficientsText(countingSet) + "\n");
  // The learning is stored as running but must come back stopped, with its counts and curve whole.
  MeisterLearning learning{true, 3, 2100, 48000, {{1, 12.5, -20, 45}, {3, 60.25, 30, 90}}};
  ASSERT_TRUE(writeMeisterLearning(file, learning));
  const MeisterLearning read = readMeisterLearning(file);
  EXPECT_FALSE(read.running);
  EXPECT_EQ(read.round, 3);
  EXPECT_EQ(read.games, 2100);
  EXPECT_EQ(read.positions, 48000);
  ASSERT_EQ(read.curve.size(), 2u);
  EXPECT_EQ(read.curve[1].round, 3);
  EXPECT_EQ(read.curve[1].elo, 60.25);
  EXPECT_EQ(read.curve[0].low, -20);
  EXPECT_EQ(readTrainingSets(file).master, countingSet);  // the rest stays

  // One unreadable point drops the whole curve, the good 1:5:1:9 before it included, yet the round
  // count of 2 stays. A negative count becomes 0, and extra blanks between points do no harm.
  const struct {
    const char* text;
    int round;
    std::size_t points;
  } cases[] = {
      {"", 0, 0},
      {"[Training]\nlearningRounds=2\nlearningCurve=1:5:1:9 2:x:1:9\n", 2, 0},
      {"[Training]\nlearningRounds=-4\nlearningCurve=1:5:1\n", 0, 0},
      {"[Training]\nlearningRounds=2\nlearningCurve= 1:5:1:9  2:6:2:10 \n", 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const MeisterLearning got = readMeisterLearning(write(c.text));
    EXPECT_EQ(got.round, c.round);
    EXPECT_EQ(got.curve.size(), c.points);
  }
  // Before any learning a file gains nothing.
  const fs::path untouched = write("[Anzeige]\nBrett=9\n");
  ASSERT_TRUE(writeMeisterLearning(untouched, MeisterLearning{}));
  // The comparison is of the whole file, so even an empty section or an added line end would fail.
  std::ifstream in(untouched);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[Anzeige]\nBrett=9\n");
}
}  // namespace
