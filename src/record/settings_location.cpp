/*
 * Works out the path of the settings file anew on each call, from a process-wide override behind a
 * mutex, the environment and the user database. It neither opens nor creates the file.
 */
#include "record/settings_location.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace {
constexpr const char* fileName = "kavanto.ini";

std::mutex locationMutex;
std::filesystem::path location;

std::filesystem::path homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* result = nullptr;
  // A user without an entry gives 0 with a null result, so both are tested. pw_dir points into
  // buffer; the returned path holds its own copy.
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
