/*
 * Pins down the text form of stones and stone lists, and how trace() delivers messages. The text
 * tests stream values through operator<< into a string. The sink tests install a callback that
 * collects messages, call trace() with mixed pieces and compare what arrived. The sink and the
 * on/off switch outlive a single test, so the fixture puts both back afterwards. The last test
 * goes without the fixture and watches file descriptor 2 itself.
 */
#include "player/trace.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Goes through operator<<, so one helper serves single stones and whole lists.
template <typename T>
std::string text(const T& value) {
  std::ostringstream os;
  os << value;
  return os.str();
}

// Adds the records in the order given, which is the order the expected texts show.
stones listOf(std::initializer_list<stone> records) {
  stones list;
  for (const stone& s : records) list.add(s);
  return list;
}

struct StoneText {
  stone record;
  const char* expected;
};

// Columns 1 to 25 map to A to Z without I, so 8 is H but 9 is already J and 25 is Z. Column 0
// prints as '-', while -1 and 26 print as '?'. Rows are printed as plain numbers even when they
// are off the board.
TEST(TraceTextTest, Stones) {
  const StoneText cases[] = {
      {stone(colour::black, 3, 5), "black(C,5)"},
      {stone(colour::white, 1, 1), "white(A,1)"},
      {stone(colour::black, 8, 2), "black(H,2)"},
      {stone(colour::black, 9, 9), "black(J,9)"},  // no I
      {stone(colour::white, 10, 4), "white(K,4)"},
      {stone(colour::white, 19, 19), "white(T,19)"},
      {stone(colour::black, 25, 7), "black(Z,7)"},
      {stone(colour::empty), "empty(-,0)"},
      {stone(colour::edge, 0, 12), "edge(-,12)"},
      {stone(colour::liberty, 4, 6), "any(D,6)"},
      {stone(3, 4, 6), "any(D,6)"},
      {stone(255, 4, 6), "any(D,6)"},
      // Outside the column letters: a pass record, a corrupt record.
      {stone(colour::black, -1, -1), "black(?,-1)"},
      {stone(colour::black, 26, 3), "black(?,3)"},
  };
  for (const StoneText& c : cases) EXPECT_EQ(text(c.record), c.expected);
}

TEST(TraceTextTest, FlagsDoNotShow) {
  stone s(colour::black, 3, 5);
  s.flags = 7;
  EXPECT_EQ(text(s), "black(C,5)");
}

TEST(TraceTextTest, Lists) {
  EXPECT_EQ(text(stones()), "{ }");
  EXPECT_EQ(text(listOf({stone(colour::white, 5, 4)})), "{ white(E,4) }");
  EXPECT_EQ(text(listOf({stone(colour::black, 3, 5), stone(colour::black, 3, 6)})), "{ black(C,5) black(C,6) }");
}

TEST(TraceTextTest, InsertionsChain) {
  std::ostringstream os;
  os << stone(colour::black, 3, 5) << '|' << listOf({stone(colour::white, 1, 2)}) << '|' << 42;
  EXPECT_EQ(os.str(), "black(C,5)|{ white(A,2) }|42");
}

class TraceSinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The view owns no characters, so each message is copied into a string of its own.
    setTraceSink([this](std::string_view m) { messages.emplace_back(m); });
  }
  void TearDown() override {
    // The installed lambda holds this fixture's address and must not stay behind once the fixture
    // is destroyed.
    setTraceSink({});
    setTraceEnabled(true);
  }
  std::vector<std::string> messages;
};

TEST_F(TraceSinkTest, OneSinkCallPerMessage) {
  trace("trying to capture\n");
  trace("trying to get away\n");
  // Stops the test on a wrong count, since the lines below index into the vector.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "trying to capture\n");
  EXPECT_EQ(messages[1], "trying to get away\n");
}

TEST_F(TraceSinkTest, MessageFromPieces) {
  const stone first(colour::black, 3, 5);
  trace("group with ", first, " has ", 4, " liberties, ", "status = ", 63, ", territory = ", 0,
        ", influence = ", 372, "\n");
  trace("movability of ", listOf({first, stone(colour::black, 3, 6)}), " is ", 9, "\n");
  trace("optimal eval is ", stone(colour::white, 10, 1), ", eval = ", -7, "\n");
  const std::vector<std::string> expected = {
      "group with black(C,5) has 4 liberties, status = 63, territory = 0, influence = 372\n",
      "movability of { black(C,5) black(C,6) } is 9\n",
      "optimal eval is white(K,1), eval = -7\n",
  };
  // Comparing the whole vector also checks that many pieces still make one sink call: three calls,
  // three entries.
  EXPECT_EQ(messages, expected);
}

// Numbers are plain decimals whatever their type; 8-bit coordinates and
// cells must not come out as characters.
TEST_F(TraceSinkTest, Numbers) {
  trace(-25, "\t");
  trace(0, "\t", 1000);
  trace(std::int16_t{-32768});
  trace(std::int8_t{-3}, ' ', std::uint8_t{200});
  const stone s(colour::white, 10, 4);
  // Column 10 sent as a character would be a line feed; the expected text is "10,4 2", with white
  // stored as 2.
  trace(s.x, ",", s.y, " ", s.colour);
  trace('\t', '\n');  // char stays a character
  const std::vector<std::string> expected = {"-25\t", "0\t1000", "-32768", "-3 200", "10,4 2", "\t\n"};
  EXPECT_EQ(messages, expected);
}

// An empty message still reaches the sink as an entry of its own, and "b", "c" join without a
// separator.
TEST_F(TraceSinkTest, NothingAddedNorKept) {
  trace("a");
  trace("");
  trace("b", "c");
  const std::vector<std::string> expected = {"a", "", "bc"};
  EXPECT_EQ(messages, expected);
}

TEST_F(TraceSinkTest, SwitchedOffSendsNothing) {
  setTraceEnabled(false);
  trace("trying to capture\n");
  EXPECT_FALSE(traceEnabled());
  setTraceEnabled(true);
  trace("trying random move\n");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "trying random move\n");
}

// Standard error replaced by a packet socket: each write arrives as one
// packet, so a message split over writes or merged with the next shows up.
TEST(TraceDefaultSinkTest, EachMessageIsOneWriteToStandardError) {
  int pair[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, pair), 0);
  const int savedStderr = dup(STDERR_FILENO);
  ASSERT_GE(savedStderr, 0);
  ASSERT_GE(dup2(pair[0], STDERR_FILENO), 0);

  // A sink that discards everything goes in first, so packets can arrive only if the empty sink
  // really restores the default.
  setTraceSink([](std::string_view) {});
  setTraceSink({});  // back to the default
  const std::string longLine(3000, '7');
  trace("trying to capture\n");
  trace(longLine, "\t");
  trace("group with ", stone(colour::white, 9, 9), " has ", 2, " liberties, ", "status = ", 63, "\n");

  // Descriptor 2 and pair[0] both refer to the sending end. Both must be let go before the loop
  // below, or recv would wait for more instead of returning 0 after the queued packets.
  dup2(savedStderr, STDERR_FILENO);
  close(savedStderr);
  close(pair[0]);

  std::vector<std::string> packets;
  // Must hold the longest packet, here 3001 bytes, because recv drops whatever part of a packet
  // does not fit.
  char buffer[8192];
  for (ssize_t n; (n = recv(pair[1], buffer, sizeof buffer, 0)) > 0;) packets.emplace_back(buffer, n);
  close(pair[1]);

  const std::vector<std::string> expected = {
      "trying to capture\n",
      longLine + "\t",
      "group with white(J,9) has 2 liberties, status = 63\n",
  };
  EXPECT_EQ(packets, expected);
}

}  // namespace
