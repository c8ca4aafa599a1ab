#pragma once

#include <cstdint>
#include <vector>

#include "board/stone.h"

// Why the computer chose its move, as a structured record beside the text
// trace: which stage decided, and the figures the evaluation stage went by.
// Filling it draws no random number and writes no trace line.

enum class DecidingStage {
  capture,     // an opponent group in atari is taken
  escape,      // an own group in atari gets away
  ladder,      // an opponent group is chased in a ladder
  evaluation,  // the first safe candidate of the evaluation
  fallback,    // no candidate was safe: the one with the shortest refutation
  random,      // a random point with more than three liberties
  pass,        // nothing found
  search,      // the searching level read the game ahead
};

// What the searching level's reading found about the position it moved in.
enum class ReadingOutcome { estimate, win, loss, draw };

// One group as the evaluation describes it on the board after the move
// played: its first stone, its size and figures. Like the evaluation it
// counts chains sharing two liberties as one group.
struct GroupFigures {
  stone first;
  int stones = 0;
  int liberties = 0;
  int status = 0;  // 0..100: 0 in atari, 100 with territory of its own
  int movability = 0;
  bool own = false;
};

// A ranked candidate of the evaluation and what the safety test found.
struct CandidateCheck {
  enum Verdict {
    safe,          // played
    selfAtari,     // the new stone's group would have one liberty
    captured,      // the opponent could capture at once
    ladder,        // the opponent could capture in a ladder
  };
  stone point;
  int influence = 0;
  Verdict verdict = safe;
};

// A group next to the move that a capture takes, an escape saves or a
// ladder's first atari chases, named by its stone next to the move.
struct TacticalGroup {
  stone first;
  int stones = 0;
  int liberties = 0;                 // after the move; 0 for a group taken
  stone lastLiberty{colour::empty};  // a group in atari after the move: where it may go
};

struct MoveReasons {
  DecidingStage stage = DecidingStage::pass;
  stone played{colour::empty};  // the point the choice returned
  // Capture, escape and ladder stages: the groups the move decides about.
  std::vector<TacticalGroup> decided;
  // Evaluation stage only.
  bool evaluated = false;
  // After the move, own groups first, each side in collection order.
  std::vector<GroupFigures> groups;
  stone threat{colour::empty};       // an opponent ladder against us, x 0 when none
  bool targetOwn = false;            // the target group is ours (defence), else the opponent's
  stone target{colour::empty};       // the target group's first stone, x 0 when none
  int bias = 0;                      // the candidates' influence nearest this ranks first
  std::vector<CandidateCheck> candidates;  // ranked order, up to and including the one played
  // Search stage only: the deepest iteration completed, the positions read,
  // the score from the mover's view (100 per unit of the weighted sum), and
  // whether it is proven.
  int depth = 0;
  std::uint64_t positions = 0;
  int score = 0;
  ReadingOutcome outcome = ReadingOutcome::estimate;
};
