#include "document/settings_file.h"

#include <cerrno>
#include <string>

#include "board/board.h"
#include "record/atomic_file.h"
#include "record/file_error.h"
#include "record/profile.h"
#include "language/translation.h"
#include "record/read_file.h"

namespace {
constexpr const char* section = "Setup";

std::string readProblem(const std::filesystem::path& file, int code) {
  const std::string reason =
      code == EFBIG    ? withArguments(translate("die Datei ist zu groß (höchstens %1 MB)"),
                                       {std::to_string(maxSettingsFileSize >> 20)})
      : code == EINVAL ? translate("das ist keine gewöhnliche Datei")
                       : fileErrorReason(code);
  return withArguments(
      translate("Die Einstellungen in „%1“ können nicht gelesen werden: %2. Es "
                "gelten die Voreinstellungen; Änderungen werden nicht gespeichert."),
      {file.string(), reason});
}

}  // namespace

SettingsRead loadSettings(const std::filesystem::path& file) {
  SettingsRead read;
  KavantoSettings& s = read.settings;
  std::string text;
  if (file.empty()) return read;
  if (const int code = readRegularFile(file, maxSettingsFileSize, text)) {
    if (!nothingThere(code)) read.problem = readProblem(file, code);
    return read;
  }
  const ProfileText profile(text);
  s.boardSize = profileInt(profile, section, "boardSize", s.boardSize);
  s.gameType = profileInt(profile, section, "gameType", s.gameType);
  s.hellesHolz = profileInt(profile, section, "hellesHolz", s.hellesHolz);
  s.difLevel = profileInt(profile, section, "difLevel", s.difLevel);
  s.playAgressive = profileInt(profile, section, "playAgressive", s.playAgressive);
  s.startPos = profileInt(profile, section, "startPos", s.startPos);
  s.showTransparent = profileInt(profile, section, "showTransparent", s.showTransparent);
  s.thinkMs = profileInt(profile, section, "thinkMs", s.thinkMs);
  if (s.thinkMs < 1 || s.thinkMs > maxThinkMs) s.thinkMs = defaultThinkMs;
  // The empty grid before the first game divides by the size, and a save
  // before it writes a board of that size: one no game file may have reads
  // as the default.
  if (s.boardSize < 1 || s.boardSize > maxBoardSide) s.boardSize = KavantoSettings{}.boardSize;
  return read;
}

KavantoSettings readSettings(const std::filesystem::path& file) {
  return loadSettings(file).settings;
}

std::string saveSettings(const std::filesystem::path& file, const KavantoSettings& s) {
  if (file.empty())
    return translate(
        "Die Einstellungen können nicht gespeichert werden: es ist kein Ordner für sie "
        "bekannt.");
  std::string text;
  // A file that exists but cannot be read is left alone: rewriting it from
  // nothing would lose whatever else it holds.
  if (const int code = readRegularFile(file, maxSettingsFileSize, text);
      code != 0 && !nothingThere(code))
    return readProblem(file, code);
  auto notSaved = [&file](int code) {
    return withArguments(translate("Die Einstellungen können nicht in „%1“ gespeichert werden: %2. "
                                   "Die Änderungen dieses Laufs gehen verloren."),
                         {file.string(), fileErrorReason(code)});
  };
  // A folder that cannot be made is the reason, not the file missing below it.
  std::error_code ec;
  if (const auto folder = file.parent_path();
      !folder.empty() && !std::filesystem::create_directories(folder, ec) && ec)
    return notSaved(ec.value());

  ProfileText profile(text);
  const std::pair<const char*, int> keys[] = {
      {"boardSize", s.boardSize},
      {"gameType", s.gameType},
      {"startPos", s.startPos},
      {"hellesHolz", s.hellesHolz},
      {"difLevel", s.difLevel},
      {"playAgressive", s.playAgressive},
      {"showTransparent", s.showTransparent},
  };
  for (const auto& [key, value] : keys) profile.set(section, key, std::to_string(value));
  // The thinking time came later: a file without it gains it only once it differs.
  if (s.thinkMs != KavantoSettings{}.thinkMs || profileInt(profile, section, "thinkMs", -1) != -1)
    profile.set(section, "thinkMs", std::to_string(s.thinkMs));
  if (const std::error_code failure = replaceFileAtomically(file, profile.text()))
    return notSaved(failure.value());
  return {};
}

bool writeSettings(const std::filesystem::path& file, const KavantoSettings& s) {
  return saveSettings(file, s).empty();
}
