#include "gtp/coefficient_choice.h"

#include "record/settings_location.h"
#include "record/training_file.h"

std::variant<CoefficientSet, std::string> chooseCoefficients(std::string_view word) {
  if (word == startCoefficientsWord) return blackStartCoefficients;
  if (word.empty() || word == trainedCoefficientsWord)
    return readTrainingSets(settingsPath()).master;
  return readCoefficientsFile(std::filesystem::path(word));
}
