#include "record/training_file.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include "record/atomic_file.h"
#include "record/profile.h"
#include "record/read_file.h"
#include "record/settings_location.h"

namespace {
constexpr const char* trainingSection = "Training";
constexpr const char* masterKey = "master";
constexpr const char* safePointsKey = "masterSafePoints";

CoefficientSet setFrom(const ProfileText& profile, const char* key,
                       const CoefficientSet& fallback) {
  const std::optional<std::string> text = profile.value(trainingSection, key);
  if (!text) return fallback;
  return parseCoefficients(*text).value_or(fallback);
}

// Files written before the weight was trained have none: today's constant.
double safePointWeightFrom(const ProfileText& profile) {
  const std::optional<std::string> text = profile.value(trainingSection, safePointsKey);
  if (!text) return startSafePointWeight;
  const std::optional<double> weight = parseNumber(*text);
  return weight.value_or(startSafePointWeight);
}
}  // namespace

TrainingSets readTrainingSets(const std::filesystem::path& file) {
  TrainingSets sets;
  std::string text;
  if (file.empty() || readRegularFile(file, maxSettingsFileSize, text) != 0) return sets;
  const ProfileText profile(text);
  sets.black = setFrom(profile, "black", sets.black);
  sets.white = setFrom(profile, "white", sets.white);
  sets.master = setFrom(profile, masterKey, sets.master);
  sets.masterSafePointWeight = safePointWeightFrom(profile);
  return sets;
}

namespace {
void setAll(ProfileText& profile, const TrainingSets& sets) {
  profile.set(trainingSection, "black", coefficientsText(sets.black));
  profile.set(trainingSection, "white", coefficientsText(sets.white));
  profile.set(trainingSection, masterKey, coefficientsText(sets.master));
  // Only where it was trained, so that files of untrained weights stay as they were.
  if (sets.masterSafePointWeight != startSafePointWeight ||
      profile.value(trainingSection, safePointsKey))
    profile.set(trainingSection, safePointsKey, numberText(sets.masterSafePointWeight));
}
}  // namespace

std::string trainingSectionText(const TrainingSets& sets) {
  ProfileText profile;
  setAll(profile, sets);
  return profile.text();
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
  setAll(profile, sets);
  return !replaceFileAtomically(file, profile.text());
}

std::variant<MeisterWeights, std::string> readCoefficientsFile(const std::filesystem::path& file) {
  std::string name = "'";
  name += file.string();
  name += '\'';
  std::string text;
  if (const int code = readRegularFile(file, maxSettingsFileSize, text)) {
    const std::string reason =
        code == EINVAL  ? "it is not a regular file"
        : code == EFBIG ? "it is larger than " + std::to_string(maxSettingsFileSize >> 20) + " MB"
                        : std::strerror(code);
    return "cannot read " + name + ": " + reason;
  }
  const ProfileText profile(text);
  if (const std::optional<std::string> master = profile.value(trainingSection, masterKey)) {
    if (const auto set = parseCoefficients(*master)) {
      if (const auto weight = profile.value(trainingSection, safePointsKey);
          weight && !parseNumber(*weight))
        return "the safe points' weight in " + name + " is not a number";
      return MeisterWeights{*set, safePointWeightFrom(profile)};
    }
    return "the master set in " + name + " is not twelve numbers";
  }
  if (const auto weights = parseMeisterWeights(text)) return *weights;
  return name +
         " holds neither a [Training] section with a master set nor twelve numbers (or thirteen, "
         "the last the safe points' weight)";
}
