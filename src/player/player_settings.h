#pragma once

#include <cstdint>

#include "player/coefficients.h"

// The searching level's thinking time per move in milliseconds: by
// default, and the most any program or the settings file accepts (the
// least is 1).
inline constexpr int defaultThinkMs = 250;
inline constexpr int maxThinkMs = 600000;

// How one computer player plays, handed to every move choice. The document
// keeps the program's own level and style; the GTP engine and the match
// players keep theirs. Whatever else shapes a player's play belongs here too.
struct PlayerSettings {
  // 0 "Sehr einfach" .. 3 "Schwer", 4 "Meister" (the searching level, which
  // chooseMove never sees). The stages of chooseMove ask only "above 0" and
  // "above 1", so a value read from outside that range is kept as it is.
  int level = 0;
  bool aggressive = false;  // "Aggressiv": the evaluation leans to attack
  // The searching level only: thinking time per move, and a node budget
  // that, when above 0, replaces the time so that the same position and seed
  // always give the same move.
  int thinkMs = defaultThinkMs;
  std::uint64_t nodeBudget = 0;
  std::uint32_t seed = 0;
  // Above 0: the most milliseconds the move may take whatever the budget
  // (a controller's clock); a node budget it does not cut plays as without it.
  int clockMs = 0;
  CoefficientSet coefficients = blackStartCoefficients;
  double safePointWeight = startSafePointWeight;  // the searching level's, beside the set
};

// The searching level.
inline constexpr int meisterLevel = 4;
