#pragma once

// How one computer player plays, handed to every move choice. The document
// keeps the program's own level and style; the GTP engine and the match
// players keep theirs. Whatever else shapes a player's play belongs here too.
struct PlayerSettings {
  // 0 "Sehr einfach" .. 3 "Schwer". The stages ask only "above 0" and
  // "above 1", so a value read from outside that range is kept as it is.
  int level = 0;
  bool aggressive = false;  // "Aggressiv": the evaluation leans to attack
};
