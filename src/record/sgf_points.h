#pragma once

// SGF point letters: 'a'..'z' are 1..26, 'A'..'Z' 27..52; column and row
// both count from the top left, as our boards do.
inline char sgfLetter(int coordinate) {
  return static_cast<char>(coordinate <= 26 ? 'a' + coordinate - 1 : 'A' + coordinate - 27);
}

// 0 for anything that is no point letter.
inline int sgfCoordinate(char letter) {
  if (letter >= 'a' && letter <= 'z') return letter - 'a' + 1;
  if (letter >= 'A' && letter <= 'Z') return letter - 'A' + 27;
  return 0;
}
