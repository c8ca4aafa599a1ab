/*
 * Turns a word into a weight set; the fixed words are matched first, so a file called "start"
 * needs a path like "./start".
 */
#include "gtp/coefficient_choice.h"

#include "record/settings_location.h"
#include "record/training_file.h"

std::variant<MeisterWeights, std::string> chooseCoefficients(std::string_view word) {
  if (word == startCoefficientsWord) return MeisterWeights{};
  if (word.empty() || word == trainedCoefficientsWord) {
    return readTrainingSets(settingsPath()).masterWeights();
  }
  return readCoefficientsFile(std::filesystem::path(word));
}
