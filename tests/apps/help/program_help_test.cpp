#include <gtest/gtest.h>

#include <cstdlib>

#include "run_program.h"

// The manual pages are made from --help, so each program must answer it
// (and --version) on standard output with status 0, the window program
// without a display.

namespace {

struct helpCase {
  std::string program, name, usage;
};

std::vector<helpCase> programs() {
  std::vector<helpCase> list = {{KAVANTO_GTP, "kavanto-gtp", "Usage: kavanto-gtp "},
                                {KAVANTO_MATCH, "kavanto-match", "Usage: kavanto-match "}};
#ifdef KAVANTO_WINDOW
  list.push_back({KAVANTO_WINDOW, "kavanto", "Aufruf: kavanto "});
#endif
  return list;
}

// No display to connect to: a program that started the window toolkit
// first would abort.
class ProgramHelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  }
  void TearDown() override { ::setenv("QT_QPA_PLATFORM", "offscreen", 1); }
};

TEST_F(ProgramHelpTest, HelpAndVersionNeedNoDisplay) {
  for (const helpCase& c : programs()) {
    const programRun help = runProgram({c.program, "--help"});
    EXPECT_EQ(help.exitCode, 0) << c.name << ": " << help.err;
    EXPECT_EQ(help.out.rfind(c.usage, 0), 0u) << c.name << ": " << help.out;
    EXPECT_NE(help.out.find("--help"), std::string::npos) << c.name << " does not list --help";
    EXPECT_NE(help.out.find("--version"), std::string::npos) << c.name << " does not list --version";
    EXPECT_EQ(help.err, "") << c.name;

    const programRun version = runProgram({c.program, "--version"});
    EXPECT_EQ(version.exitCode, 0) << c.name << ": " << version.err;
    EXPECT_EQ(version.out, c.name + " " + KAVANTO_VERSION + "\n");
  }
}

#ifdef KAVANTO_WINDOW
TEST(KavantoCommandLineTest, ARefusedCommandLineShowsTheWholeHelp) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const programRun help = runProgram({KAVANTO_WINDOW, "--help"});
  const programRun refused = runProgram({KAVANTO_WINDOW, "--bogus"});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.out, "");
  // The toolkit may warn about its environment first.
  EXPECT_TRUE(refused.err.ends_with("kavanto: unbekannte Option --bogus\n" + help.out)) << refused.err;
}

// The help and the refusal speak the user's language: German where it is
// German or unset, English otherwise.
TEST(KavantoCommandLineTest, SpeaksTheUsersLanguage) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const struct {
    const char* locale;
    const char* usage;
    const char* refusal;
  } cases[] = {{"C.UTF-8", "Aufruf: kavanto ", "kavanto: unbekannte Option --bogus\n"},
               {"de_DE.UTF-8", "Aufruf: kavanto ", "kavanto: unbekannte Option --bogus\n"},
               {"en_US.UTF-8", "Usage: kavanto ", "kavanto: unknown option --bogus\n"},
               {"fr_FR.UTF-8", "Usage: kavanto ", "kavanto: unknown option --bogus\n"}};
  const std::string before = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
  for (const auto& c : cases) {
    ::setenv("LC_ALL", c.locale, 1);
    const programRun help = runProgram({KAVANTO_WINDOW, "--help"});
    EXPECT_EQ(help.out.rfind(c.usage, 0), 0u) << c.locale << ": " << help.out;
    EXPECT_EQ(help.err, "") << c.locale;
    const programRun refused = runProgram({KAVANTO_WINDOW, "--bogus"});
    EXPECT_NE(refused.err.find(c.refusal), std::string::npos) << c.locale << ": " << refused.err;
  }
  ::setenv("LC_ALL", before.c_str(), 1);
}
#endif

}  // namespace
