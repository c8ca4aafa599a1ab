/*
 * Keeps the trained coefficient sets and the learning progress in the [Training] section of a
 * settings file. readTrainingSets and readMeisterLearning fall back to defaults without reporting
 * a failure, while readCoefficientsFile returns a message saying what was wrong. Both writers go
 * through rewriteTrainingSection, which reads the whole text, changes its own keys and replaces
 * the file, so sets and progress can share the section without wiping each other out.
 */
#include "record/training_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "record/atomic_file.h"
#include "record/profile.h"
#include "record/read_file.h"
#include "record/settings_location.h"

namespace {
constexpr const char* trainingSection = "Training";
constexpr const char* masterKey = "master";
constexpr const char* safePointsKey = "masterSafePoints";

// A missing key and an unreadable value both give the fallback, so one spoiled set does not cost
// the other.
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
  // Text that is no number also gives the start weight; readCoefficientsFile tests for that case
  // itself before it calls here.
  return weight.value_or(startSafePointWeight);
}
}  // namespace

TrainingSets readTrainingSets(const std::filesystem::path& file) {
  TrainingSets sets;
  std::string text;
  // No path, no file, an unreadable file and one over the size limit all end alike, with the
  // default sets.
  if (file.empty() || readRegularFile(file, maxSettingsFileSize, text) != 0) return sets;
  const ProfileText profile(text);
  sets.black = setFrom(profile, "black", sets.black);
  sets.white = setFrom(profile, "white", sets.white);
  // A master set goes with its own weight; without one, both are the shipped ones.
  if (const auto text = profile.value(trainingSection, masterKey))
    if (const auto master = parseCoefficients(*text)) {
      sets.master = *master;
      sets.masterSafePointWeight = safePointWeightFrom(profile);
    }
  return sets;
}

namespace {
// The weight is also written when its key is already present: a return to the start weight must
// overwrite the older number, or that would be read back with the new master set.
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

// Starts from an empty profile, so the text holds just the keys setAll writes, without anything
// from an existing file.
std::string trainingSectionText(const TrainingSets& sets) {
  ProfileText profile;
  setAll(profile, sets);
  return profile.text();
}

namespace {
// Rewrites the [Training] section of `file` through `fill`, everything else
// kept; a file that exists but cannot be read is left alone, as the
// settings are. Where `nothingYet` holds, the file stays as it was.
bool rewriteTrainingSection(const std::filesystem::path& file,
                            const std::function<bool(const ProfileText&)>& nothingYet,
                            const std::function<void(ProfileText&)>& fill) {
  if (file.empty()) return false;
  std::string text;
  // The codes nothingThere accepts let writing go on from an empty text, which creates the file.
  if (const int code = readRegularFile(file, maxSettingsFileSize, text);
      code != 0 && !nothingThere(code))
    return false;
  ProfileText profile(text);
  // Having nothing to write counts as success, and returning here comes before any folder is made.
  if (nothingYet(profile)) return true;
  // Passing ec keeps create_directories from throwing; success is judged by the replacement alone.
  std::error_code ec;
  if (const auto folder = file.parent_path(); !folder.empty())
    std::filesystem::create_directories(folder, ec);
  fill(profile);
  // The error code converts to true on failure, hence the negation.
  return !replaceFileAtomically(file, profile.text());
}
}  // namespace

bool writeTrainingSets(const std::filesystem::path& file, const TrainingSets& sets) {
  return rewriteTrainingSection(
      file,
      [&sets](const ProfileText& profile) {
        // Default sets are not added to a file that has none. Once "black" is there they are
        // written, since otherwise a reset would leave the old sets in force.
        return sets == TrainingSets{} && !profile.value(trainingSection, "black");
      },
      [&sets](ProfileText& profile) { setAll(profile, sets); });
}

namespace {
constexpr const char* learningRoundsKey = "learningRounds";
constexpr const char* learningGamesKey = "learningGames";
constexpr const char* learningPositionsKey = "learningPositions";
constexpr const char* learningCurveKey = "learningCurve";

int countFrom(const ProfileText& profile, const char* key) {
  const std::optional<std::string> text = profile.value(trainingSection, key);
  const std::optional<double> count = text ? parseNumber(*text) : std::nullopt;
  // The range is tested before the cast because converting a double too large for int is
  // undefined; 2e9 still fits. Missing, negative or unreadable counts give 0, and a fraction is
  // cut off, so 12.7 gives 12.
  return count && *count >= 0 && *count <= 2e9 ? static_cast<int>(*count) : 0;
}

// Reads one point in the order writeMeisterLearning uses, round:elo:low:high, so "3:120:80:160" is
// round 3 with 120 between 80 and 160.
std::optional<LearningCurvePoint> curvePointFrom(const std::string& word) {
  std::vector<double> parts;
  std::size_t from = 0;
  // Five parts, not four, so that a surplus one is noticed: "1:2:3:4:5" yields five and is refused
  // below, and longer words are not split any further.
  while (parts.size() < 5) {
    const std::size_t colon = word.find(':', from);
    // Without another colon the length is huge, and substr then takes the rest of the word.
    const std::optional<double> part = parseNumber(word.substr(from, colon - from));
    if (!part) return std::nullopt;
    parts.push_back(*part);
    if (colon == std::string::npos) break;
    from = colon + 1;
  }
  if (parts.size() != 4 || parts[0] < 1 || parts[0] > 2e9) return std::nullopt;
  return LearningCurvePoint{static_cast<int>(parts[0]), parts[1], parts[2], parts[3]};
}
}  // namespace

MeisterLearning readMeisterLearning(const std::filesystem::path& file) {
  MeisterLearning learning;
  std::string text;
  if (file.empty() || readRegularFile(file, maxSettingsFileSize, text) != 0) return learning;
  const ProfileText profile(text);
  learning.round = countFrom(profile, learningRoundsKey);
  learning.games = countFrom(profile, learningGamesKey);
  learning.positions = countFrom(profile, learningPositionsKey);
  const std::string curve = profile.value(trainingSection, learningCurveKey).value_or("");
  std::size_t from = 0;
  while (from < curve.size()) {
    // The last word has no space after it, so the end of the text closes it; `from` then becomes
    // size + 1 and ends the loop. Two spaces in a row give an empty word, which is skipped.
    const std::size_t space = std::min(curve.find(' ', from), curve.size());
    if (space > from) {
      const std::optional<LearningCurvePoint> point =
          curvePointFrom(curve.substr(from, space - from));
      // A curve spoiled anywhere is dropped whole rather than shown with gaps.
      if (!point)
        return MeisterLearning{false, learning.round, learning.games, learning.positions, {}};
      learning.curve.push_back(*point);
    }
    from = space + 1;
  }
  return learning;
}

bool writeMeisterLearning(const std::filesystem::path& file, const MeisterLearning& learning) {
  return rewriteTrainingSection(
      file,
      // Before any learning the file stays as it was.
      [&learning](const ProfileText& profile) {
        // Once the rounds key exists, zeros are written too, so that resetting the progress
        // reaches the file.
        return learning.round == 0 && learning.games == 0 &&
               !profile.value(trainingSection, learningRoundsKey);
      },
      [&learning](ProfileText& profile) {
        profile.set(trainingSection, learningRoundsKey, std::to_string(learning.round));
        profile.set(trainingSection, learningGamesKey, std::to_string(learning.games));
        profile.set(trainingSection, learningPositionsKey, std::to_string(learning.positions));
        // The points are joined by single spaces, where readMeisterLearning splits them; an empty
        // curve is stored as empty text and so replaces an older one.
        std::string curve;
        for (const LearningCurvePoint& point : learning.curve) {
          if (!curve.empty()) curve += ' ';
          curve += std::to_string(point.round) + ':' + numberText(point.elo) + ':' +
                   numberText(point.low) + ':' + numberText(point.high);
        }
        profile.set(trainingSection, learningCurveKey, curve);
      });
}

// Accepts a settings file with a master set or a plain list of numbers, and returns either the
// weights or an English sentence naming the file.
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
  // A master key settles which form the file has: if its value is unreadable that is reported, and
  // the text is not tried as a plain list.
  if (const std::optional<std::string> master = profile.value(trainingSection, masterKey)) {
    if (const auto set = parseCoefficients(*master)) {
      // safePointWeightFrom would silently put the start weight in place of an unreadable one, so
      // that case is caught first; a missing weight is accepted.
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
