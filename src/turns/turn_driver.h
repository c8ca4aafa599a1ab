#pragma once

#include <array>
#include <cstdint>

class CKavantoDoc;

// The computer's turns and automatic training, driven by the view's 100 ms
// timer. Program-wide state is per thread, so that games on separate threads
// do not share it.

// 1 from just before the computer chooses a move until that move has been
// applied (a "Computer passt." box open included); a tick arriving then
// makes no move.
extern thread_local int g_computerMoving;

// The two sets of training coefficients shown beside the board while
// training; only training changes them. Names of the twelve entries, in
// order: coefficientNames.
extern thread_local std::array<double, 12> g_blackCoefficients;
extern thread_local std::array<double, 12> g_whiteCoefficients;
inline constexpr std::array<const char*, 12> coefficientNames{
    "collibsmin", "opplibsmin", "collibs", "opplibs", "colctrl", "oppctrl",
    "colgroups",  "oppgroups",  "colDist", "oppDist", "colweak", "oppweak"};
// The values every program start begins with.
extern const std::array<double, 12> blackCoefficientsAtStart;
extern const std::array<double, 12> whiteCoefficientsAtStart;

// The training generator.
extern thread_local std::uint32_t g_randomA;
extern thread_local std::uint32_t g_randomB;
void RandomSeed(std::uint32_t seed);
std::uint32_t RandomDraw();

// One tick: at most one computer move when the computer is to move; then,
// once the game is over and training is on, one training step that starts
// the next game. A computer move the game refuses becomes a pass, so a game
// between computers always ends. Boxes are owned by the view; the wait and
// arrow cursors go through the cursor service.
void OnTimer(CKavantoDoc& doc);

// The training step alone: carries the winner's set over the loser's,
// changes one black coefficient and starts a new game.
void TrainingStep(CKavantoDoc& doc);
