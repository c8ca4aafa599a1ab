#include "match/gtp_client.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace {
using namespace std::chrono_literals;

std::unique_ptr<GtpClient> startScript(const std::string& script) {
  std::string error;
  auto engine = GtpClient::start({"/bin/sh", "-c", script}, false, error);
  EXPECT_TRUE(engine) << error;
  return engine;
}

// A tiny engine: answers every line with "= <line>" and quits on "quit".
const char* const echoEngine =
    "while read -r line; do"
    "  if [ \"$line\" = quit ]; then printf '=\\n\\n'; exit 0; fi;"
    "  printf '= %s\\n\\n' \"$line\";"
    "done";

TEST(GtpClientTest, SendsCommandsAndReadsTheirAnswers) {
  auto engine = startScript(echoEngine);
  ASSERT_TRUE(engine);
  for (const char* command : {"name", "play b D4", "genmove w"}) {
    const GtpAnswer answer = engine->send(command, 5s);
    EXPECT_EQ(answer.state, GtpAnswer::ok);
    EXPECT_EQ(answer.text, command);
  }
}

TEST(GtpClientTest, ReadsIdsRefusalsMultiLineAnswersAndCarriageReturns) {
  auto engine = startScript(
      "read -r l; printf '=1 first\\r\\nsecond\\r\\n\\r\\n';"
      "read -r l; printf '\\n? not here\\n\\n';"
      "read -r l; printf '=\\n\\n';"
      "read -r l; printf '= a\\n\\n= b\\n\\n'; read -r l; read -r l");
  ASSERT_TRUE(engine);
  GtpAnswer a = engine->send("one", 5s);
  EXPECT_EQ(a.state, GtpAnswer::ok);
  EXPECT_EQ(a.text, "first\nsecond");
  a = engine->send("two", 5s);
  EXPECT_EQ(a.state, GtpAnswer::refused);
  EXPECT_EQ(a.text, "not here");
  a = engine->send("three", 5s);
  EXPECT_EQ(a.state, GtpAnswer::ok);
  EXPECT_EQ(a.text, "");
  // Two answers to one command: the second is no answer to the next one.
  a = engine->send("four", 5s);
  EXPECT_EQ(a.text, "a");
  a = engine->send("five", 5s);
  EXPECT_EQ(a.state, GtpAnswer::unasked);
  EXPECT_EQ(a.text, "'four' was answered twice (the second answer: 'b')");
  EXPECT_FALSE(engine->running());
}

struct failureCase {
  const char* name;
  const char* script;
  GtpAnswer::status expected;
};

// Short for the cases that must time out, long for the others, so that a
// busy machine does not turn a crash into a timeout.
std::chrono::milliseconds limitFor(GtpAnswer::status expected) {
  return expected == GtpAnswer::timeout ? 300ms : 10s;
}

TEST(GtpClientTest, ReportsTimeoutsCrashesAndGarbage) {
  const failureCase cases[] = {
      {"silent", "read -r l; sleep 30", GtpAnswer::timeout},
      {"half answer", "read -r l; printf '= E5\\n'; sleep 30", GtpAnswer::timeout},
      {"exits", "read -r l; exit 3", GtpAnswer::crashed},
      {"killed", "read -r l; kill -9 $$", GtpAnswer::crashed},
      {"gone at once", "exit 0", GtpAnswer::crashed},
      {"garbage", "read -r l; printf 'hello world\\n\\n'", GtpAnswer::malformed},
      {"binary", "read -r l; printf '\\001\\377\\000\\n\\n'", GtpAnswer::malformed},
      {"glued id", "read -r l; printf '=x1 E5\\n\\n'", GtpAnswer::malformed},
      {"endless", "read -r l; yes", GtpAnswer::malformed},
  };
  for (const failureCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto engine = startScript(c.script);
    ASSERT_TRUE(engine);
    const GtpAnswer answer = engine->send("genmove b", limitFor(c.expected));
    EXPECT_EQ(answer.state, c.expected) << answer.text;
    EXPECT_FALSE(answer.text.empty());
    EXPECT_FALSE(engine->running());
    // Whatever went wrong, the engine is gone and later commands say so.
    EXPECT_EQ(engine->send("name", 300ms).state, GtpAnswer::crashed);
  }
}

TEST(GtpClientTest, AnEngineThatStopsReadingCannotBlockUs) {
  auto engine = startScript("sleep 30");
  ASSERT_TRUE(engine);
  // More than a pipe holds, so the write itself has to wait.
  const GtpAnswer answer = engine->send("play b " + std::string(1 << 20, 'x'), 300ms);
  EXPECT_EQ(answer.state, GtpAnswer::timeout);
  EXPECT_FALSE(engine->running());
}

TEST(GtpClientTest, ReportsTheExitCodeOfACrash) {
  auto engine = startScript("read -r l; exit 3");
  ASSERT_TRUE(engine);
  EXPECT_NE(engine->send("name", 5s).text.find("exit code 3"), std::string::npos);
}

TEST(GtpClientTest, AProgramThatCannotStartIsReported) {
  std::string error;
  EXPECT_FALSE(GtpClient::start({"/nonexistent/engine", "--mode", "gtp"}, false, error));
  EXPECT_NE(error.find("/nonexistent/engine"), std::string::npos);
  error.clear();
  EXPECT_FALSE(GtpClient::start({}, false, error));
  EXPECT_FALSE(error.empty());
}

TEST(GtpClientTest, ArgumentsReachTheEngineUnchangedWithoutAShell) {
  // A shell would expand these; the engine must see them literally.
  std::string error;
  auto literal = GtpClient::start({"/bin/sh", "-c", "read -r l; printf '= %s\\n\\n' \"$1\"", "sh", "$HOME;`id`"},
                                  false, error);
  ASSERT_TRUE(literal) << error;
  EXPECT_EQ(literal->send("x", 5s).text, "$HOME;`id`");
}

TEST(GtpClientTest, ClosingStopsAnEngineThatIgnoresQuit) {
  const std::string pidFile =
      ::testing::TempDir() + "/kavanto-client-test-" + std::to_string(::getpid()) + ".pid";
  {
    auto engine = startScript("echo $$ > '" + pidFile + "'; trap '' TERM; while :; do sleep 1; done");
    ASSERT_TRUE(engine);
    // Wait until the script has written its pid.
    for (int i = 0; i < 1000; ++i) {
      std::ifstream f(pidFile);
      int pid = 0;
      if (f >> pid && pid > 0) break;
      ::usleep(10000);
    }
  }
  std::ifstream f(pidFile);
  int pid = 0;
  ASSERT_TRUE(f >> pid);
  // The process is gone and reaped: signal 0 finds nothing.
  EXPECT_NE(::kill(pid, 0), 0);
  std::remove(pidFile.c_str());
}
}  // namespace
