// Feeds arbitrary bytes to the GTP engine as its standard input, game file
// commands included.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "gtp/glibc_random.h"
#include "gtp/gtp_engine.h"
#include "gtp/gtp_sgf.h"
#include "player/random.h"
#include "player/trace.h"

namespace {

// A cheap player, so that the fuzzer spends its time on the command reader
// and the rules instead of reading ladders: the first empty point after a
// place that moves with the number of stones on the board.
stone cheapMove(board& b, std::uint8_t colour, const PlayerSettings&) {
  const int points = b.width() * b.height();
  int stones = 0;
  for (int x = 1; x <= b.width(); ++x)
    for (int y = 1; y <= b.height(); ++y) stones += b[x][y] != colour::empty;
  for (int i = 0; i < points; ++i) {
    const int p = (stones * 7 + i) % points;
    const int x = p % b.width() + 1, y = p / b.width() + 1;
    if (b[x][y] == colour::empty) return stone(colour, x, y);
  }
  return stone(colour::empty);
}

// The folder every game file of the run lives in, removed at exit: on a
// file system in memory where there is one, since each save is flushed to
// the disk. Whatever name a command gives, it is one of four files there.
class FileFolder {
 public:
  FileFolder() {
    const std::filesystem::path memory = "/dev/shm";
    std::error_code ec;
    std::string pattern =
        ((std::filesystem::is_directory(memory, ec) && ::access(memory.c_str(), W_OK) == 0)
             ? memory
             : std::filesystem::temp_directory_path()) /
        "kavanto-fuzz-gtp-XXXXXX";
    if (!::mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
  }
  ~FileFolder() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  std::string place(std::string_view name) const {
    return (folder_ / ("partie" + std::to_string(std::hash<std::string_view>{}(name) % 4) + ".sgf"))
        .string();
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FileFolder files;
  setTraceEnabled(false);
  GlibcRandom random(1);
  setRandomSource(&random);
  GtpEngine::options options;
  options.searchCapMs = 2;  // the searching level and the solver are cheap too
  GtpEngine engine(cheapMove, options);
  registerSgfCommands(engine, [](std::string_view name) { return files.place(name); });
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  engine.run(in, out);
  // Every response must end with the empty line that closes it.
  const std::string text = out.str();
  if (!text.empty() && (text.size() < 2 || text.compare(text.size() - 2, 2, "\n\n") != 0))
    __builtin_trap();
  setRandomSource(nullptr);
  return 0;
}
