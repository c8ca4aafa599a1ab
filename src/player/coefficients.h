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

// A set as twelve numbers separated by spaces, each exact when read back.
std::string coefficientsText(const CoefficientSet& set);
// Twelve finite numbers and nothing else, as coefficientsText writes them;
// nothing for any other text.
std::optional<CoefficientSet> parseCoefficients(const std::string& text);
