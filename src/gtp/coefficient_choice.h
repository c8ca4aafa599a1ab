#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "player/coefficients.h"

// The words with which the command-line programs name the searching level's
// coefficients: "start" the start set, "trained" the set the window's
// searching level plays (its settings file's master set; the shipped set
// when it has none), anything else a file as readCoefficientsFile reads it.
// No word at all means "trained".
inline constexpr std::string_view startCoefficientsWord = "start";
inline constexpr std::string_view trainedCoefficientsWord = "trained";

// The set `word` names, or why there is none, in English.
std::variant<MeisterWeights, std::string> chooseCoefficients(std::string_view word);
