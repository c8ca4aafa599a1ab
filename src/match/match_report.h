#pragma once

#include <string>

#include "match/match.h"
#include "match/match_sprt.h"
#include "player/coefficients.h"

// Pieces of kavanto-match's report.

// "Kavanto built-in (level 4, defensive, 20000 nodes)"; the budget only for
// the searching level.
std::string builtinName(const PlayerChoice& choice);
// Seconds as milliseconds with two decimals: "12.50 ms".
std::string millisecondsText(double seconds);
std::string fixed(double value, int digits);
// The rating difference that a score stands for, signed: "+191", "+0";
// "-inf" at 0 and "+inf" at 1.
std::string eloText(double score);
// "score of A 0.750, 95% interval 0.198 to 0.973 (Elo +191, -243 to +625)";
// a match stopped before its first game says it has no score.
std::string scoreLine(const MatchScore& score);
// Each coefficient after a blank, with three decimals.
std::string setLine(const CoefficientSet& set);
// The sequential test's line: its hypotheses, its decision ("H1 accepted
// after 286 games", "undecided after 300 games"), the log-likelihood ratio
// with its bounds and the distinct pairs it counted.
std::string sprtText(const PairedSprt& test);
