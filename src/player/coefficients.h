#pragma once

#include <array>
#include <optional>
#include <string>

// The twelve weights of the searching level's leaf evaluation, in the order
// of the training coefficients (collibsmin, opplibsmin, collibs, opplibs,
// colctrl, oppctrl, colgroups, oppgroups, colDist, oppDist, colweak, oppweak).
using CoefficientSet = std::array<double, 12>;
inline constexpr std::array<const char*, 12> coefficientNames{
    "collibsmin", "opplibsmin", "collibs", "opplibs", "colctrl", "oppctrl",
    "colgroups",  "oppgroups",  "colDist", "oppDist", "colweak", "oppweak"};

// Where black's and white's training sets begin.
inline constexpr CoefficientSet blackStartCoefficients{5.0,  -3.5, 1.5,  -1.5, 1.0, -1.0,
                                                       -2.0, 2.0,  -1.0, 0.2,  -1.0, 0.5};
inline constexpr CoefficientSet whiteStartCoefficients{1.0, -1.0, 0.5, -0.5, 0.0, 0.0,
                                                       0.0, 0.0,  0.0, 0.0,  0.0, 0.0};

// The weight of each safe point the side to move has more than its
// opponent, beside the twelve coefficients (see safePoints in the search),
// and its name where the coefficients are named.
inline constexpr double startSafePointWeight = 0.5;
inline constexpr const char* safePointsName = "safePoints";

// Everything a set gives the searching level's leaf evaluation; by default
// the start set.
struct MeisterWeights {
  CoefficientSet coefficients = blackStartCoefficients;
  double safePointWeight = startSafePointWeight;
  friend bool operator==(const MeisterWeights&, const MeisterWeights&) = default;
};

// The set the searching level plays until it has learned one of its own:
// what fitting its evaluation to its own games found (kavanto-match --train
// 8 --seed 7, 20000 positions a move), +37 Elo over the start set in 2000
// games.
inline constexpr MeisterWeights shippedMeisterWeights{
    {4.90081277130919, -3.8908703762972903, 1.4888566671099699, -1.8155229182515562,
     1.294434010033428, -1.4072332863973662, -1.0097839469432563, 2.1433793173182241,
     -1.3268658828122295, 0.53722363565973563, -0.92800202665743847, 1.0689966073982815},
    0.17964969881441928};

// A set as twelve numbers separated by spaces, each exact when read back.
std::string coefficientsText(const CoefficientSet& set);
// One finite number and nothing else, read and written as coefficientsText does.
std::optional<double> parseNumber(const std::string& text);
std::string numberText(double value);
// Twelve numbers as parseCoefficients reads them, or thirteen: the set and
// its safe points' weight (today's constant for twelve).
std::optional<MeisterWeights> parseMeisterWeights(const std::string& text);

// Twelve finite numbers and nothing else, as coefficientsText writes them;
// nothing for any other text.
std::optional<CoefficientSet> parseCoefficients(const std::string& text);
