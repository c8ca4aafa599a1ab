// Replays what Go front ends sent to kavanto-gtp in real games (recorded
// through a logging wrapper, see frontends/*.gtp) and checks every answer.
// The engine's own moves come back as they were recorded: the chooser plays
// the point the transcript says the engine answered.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gtp/gtp_engine.h"
#include "gtp/gtp_sgf.h"
#include "gtp/vertex.h"

namespace {

struct Exchange {
  int line = 0;  // of the command in the file
  std::string command;
  std::string answer;  // "= ..." or "? ...", lines joined by '\n'
};

std::vector<Exchange> readTranscript(const std::string& path) {
  std::ifstream file(path);
  std::vector<Exchange> list;
  std::string text;
  bool inBlock = false;
  for (int number = 1; std::getline(file, text); ++number) {
    if (text.empty()) {
      inBlock = false;
      continue;
    }
    if (text[0] == '#') continue;
    if (!inBlock) {
      list.push_back({number, text, {}});
      inBlock = true;
    } else {
      Exchange& e = list.back();
      e.answer += (e.answer.empty() ? "" : "\n") + text;
    }
  }
  return list;
}

// The command without the id some front ends put before it ("1006 genmove white").
std::string withoutId(const std::string& line) {
  const std::size_t digits = line.find_first_not_of("0123456789");
  return digits > 0 && digits != std::string::npos && line[digits] == ' ' ? line.substr(digits + 1)
                                                                          : line;
}

bool choosesAMove(const std::string& line) {
  const std::string command = withoutId(line);
  return command.rfind("genmove ", 0) == 0 || command.rfind("reg_genmove ", 0) == 0 ||
         command == "top_moves_black" || command == "top_moves_white";
}

// The point a recorded answer names ("= E5", "=1006 D4", "= D4 1"), or a pass.
std::optional<Vertex> recordedPoint(const std::string& answer) {
  const std::size_t start = answer.find(' ') + 1;
  const std::string first = answer.substr(start, answer.find(' ', start) - start);
  const std::optional<Vertex> v = parseVertex(first);
  return v && !v->pass() ? v : std::nullopt;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> list;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) list.push_back(line);
  return list;
}

class FrontEndReplay : public testing::TestWithParam<const char*> {};

TEST_P(FrontEndReplay, AnswersEveryCommandAsRecorded) {
  const std::string path = std::string(KAVANTO_FRONTENDS_DIR) + "/" + GetParam();
  const std::vector<Exchange> transcript = readTranscript(path);
  ASSERT_GE(transcript.size(), 10u) << "no transcript read from " << path;

  std::optional<Vertex> pending;
  GtpEngine::options options;
  options.version = "1.0.0.1";
  GtpEngine engine(
      [&](board& b, std::uint8_t colour, const PlayerSettings&) {
        return pending ? moveAt(*pending, colour, b.height()) : stone(colour::empty);
      },
      options);
  registerSgfCommands(engine);

  for (const Exchange& e : transcript) {
    if (choosesAMove(e.command)) pending = recordedPoint(e.answer);
    std::string answer = engine.execute(e.command);
    ASSERT_GE(answer.size(), 2u) << path << ":" << e.line << " " << e.command;
    answer.resize(answer.size() - 2);  // the closing empty line
    if (withoutId(e.command) == "list_commands") {
      // The front end looks for the commands it needs; more may come.
      std::vector<std::string> known = lines(answer);
      if (!known.empty()) known.front().erase(0, 2);
      for (std::string name : lines(e.answer)) {
        if (name.rfind("= ", 0) == 0) name.erase(0, 2);
        EXPECT_NE(std::find(known.begin(), known.end(), name), known.end())
            << path << ":" << e.line << " lacks " << name;
      }
    } else {
      EXPECT_EQ(answer, e.answer) << path << ":" << e.line << " " << e.command;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(RecordedGames, FrontEndReplay,
                         testing::Values("quarry-9x9-handicap-clock.gtp", "kigo-9x9-handicap.gtp",
                                         "kigo-10x10.gtp", "quarry-10x10-free-handicap.gtp",
                                         "qgo-9x9.gtp", "quarry-9x9-engine-black.gtp",
                                         "kigo-9x9-suicide-after-end.gtp"));

}  // namespace
