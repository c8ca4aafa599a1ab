#include "document/settings_file.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "board/board.h"
#include "document/profile.h"
#include "record/atomic_file.h"
#include "record/file_error.h"
#include "record/read_file.h"

namespace {
constexpr const char* fileName = "kavanto.ini";
constexpr const char* section = "Setup";

std::mutex locationMutex;
std::filesystem::path location;

std::filesystem::path homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* result = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
      result->pw_dir && *result->pw_dir)
    return result->pw_dir;
  return {};
}
}  // namespace

std::filesystem::path settingsPath() {
  {
    const std::lock_guard lock(locationMutex);
    if (!location.empty()) return location;
  }
  // A relative XDG_CONFIG_HOME is invalid and ignored, as the base
  // directory rules say.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    const std::filesystem::path folder(xdg);
    if (folder.is_absolute()) return folder / fileName;
  }
  const std::filesystem::path home = homeFolder();
  if (home.empty()) return {};
  return home / ".config" / fileName;
}

void setSettingsLocation(std::filesystem::path file) {
  const std::lock_guard lock(locationMutex);
  location = std::move(file);
}

namespace {

// No file, nor a folder for one: nothing to lose by writing one.
bool nothingThere(int code) { return code == ENOENT || code == ENOTDIR; }

std::string readProblem(const std::filesystem::path& file, int code) {
  const std::string reason = code == EFBIG ? "die Datei ist zu groß (höchstens " +
                                                 std::to_string(maxSettingsFileSize >> 20) + " MB)"
                             : code == EINVAL ? "das ist keine gewöhnliche Datei"
                                              : fileErrorReason(code);
  return "Die Einstellungen in „" + file.string() + "“ können nicht gelesen werden: " + reason +
         ". Es gelten die Voreinstellungen; Änderungen werden nicht gespeichert.";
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
    return "Die Einstellungen können nicht gespeichert werden: es ist kein Ordner für sie bekannt.";
  std::string text;
  // A file that exists but cannot be read is left alone: rewriting it from
  // nothing would lose whatever else it holds.
  if (const int code = readRegularFile(file, maxSettingsFileSize, text);
      code != 0 && !nothingThere(code))
    return readProblem(file, code);
  auto notSaved = [&file](int code) {
    return "Die Einstellungen können nicht in „" + file.string() +
           "“ gespeichert werden: " + fileErrorReason(code) +
           ". Die Änderungen dieses Laufs gehen verloren.";
  };
  // A folder that cannot be made is the reason, not the file missing below it.
  std::error_code ec;
  if (const auto folder = file.parent_path();
      !folder.empty() && !std::filesystem::create_directories(folder, ec) && ec)
    return notSaved(ec.value());

  ProfileText profile(text);
  const std::pair<const char*, int> keys[] = {
      {"boardSize", s.boardSize},   {"gameType", s.gameType},
      {"startPos", s.startPos},     {"hellesHolz", s.hellesHolz},
      {"difLevel", s.difLevel},     {"playAgressive", s.playAgressive},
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

namespace {
constexpr const char* trainingSection = "Training";

CoefficientSet setFrom(const ProfileText& profile, const char* key, const CoefficientSet& fallback) {
  const std::optional<std::string> text = profile.value(trainingSection, key);
  if (!text) return fallback;
  return parseCoefficients(*text).value_or(fallback);
}
}  // namespace

TrainingSets readTrainingSets(const std::filesystem::path& file) {
  TrainingSets sets;
  std::string text;
  if (file.empty() || readRegularFile(file, maxSettingsFileSize, text) != 0) return sets;
  const ProfileText profile(text);
  sets.black = setFrom(profile, "black", sets.black);
  sets.white = setFrom(profile, "white", sets.white);
  sets.master = setFrom(profile, "master", sets.master);
  return sets;
}

bool writeTrainingSets(const std::filesystem::path& file, const TrainingSets& sets) {
  if (file.empty()) return false;
  std::string text;
  // A file that exists but cannot be read is left alone, as the settings are.
  if (const int code = readRegularFile(file, maxSettingsFileSize, text);
      code != 0 && !nothingThere(code))
    return false;
  ProfileText profile(text);
  if (sets == TrainingSets{} && !profile.value(trainingSection, "black")) return true;
  std::error_code ec;
  if (const auto folder = file.parent_path(); !folder.empty())
    std::filesystem::create_directories(folder, ec);
  profile.set(trainingSection, "black", coefficientsText(sets.black));
  profile.set(trainingSection, "white", coefficientsText(sets.white));
  profile.set(trainingSection, "master", coefficientsText(sets.master));
  return !replaceFileAtomically(file, profile.text());
}
