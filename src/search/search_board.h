#pragma once

#include <cstdint>
#include <vector>

#include "board/board.h"
#include "board/game.h"
#include "board/move_outcome.h"

// A first-capture position made for reading ahead: strings of stones with
// their liberty counts kept as stones are placed, a Zobrist hash of the
// stones, the side to move, whether the last move was a pass, and the hashes
// of every board so far (no board may come back). play() and undo() change
// the position in place; moves must be undone in the order they were made.
//
// A move that removes stones ends the game, so play() only takes moves that
// remove nothing; outcome() tells what any move would do.
class SearchBoard {
 public:
  // Points are indices into a board with a one-point border; see point().
  using Point = int;
  static constexpr Point passPoint = 0;

  // The record's current position, side to move and board history.
  explicit SearchBoard(const game& record);
  // b with `toMove` to move and no history; b must hold no group without a liberty.
  SearchBoard(const board& b, std::uint8_t toMove);

  int width() const { return width_; }
  int height() const { return height_; }
  Point point(int x, int y) const { return y * stride_ + x; }
  int xOf(Point p) const { return p % stride_; }
  int yOf(Point p) const { return p / stride_; }
  std::uint8_t colourAt(Point p) const { return static_cast<std::uint8_t>(s_[p]); }
  // The four neighbours in the order every scan of the game visits them.
  Point neighbour(Point p, int i) const { return p + offsets_[i]; }

  std::uint8_t toMove() const { return toMove_; }
  // Hands the turn to `colour`, for protocols in which either side may move next.
  void setToMove(std::uint8_t colour) { toMove_ = colour; }
  bool lastWasPass() const { return lastWasPass_; }
  std::uint64_t hash() const { return hash_; }
  // The hash with the side to move and a pending pass folded in: equal keys
  // mean positions with the same future.
  std::uint64_t key() const;
  int stoneCount() const { return stoneCount_; }
  int moveCount() const { return static_cast<int>(undo_.size()); }

  // The string through an occupied point: an id shared by its stones, its
  // liberty count and its size.
  Point stringOf(Point p) const { return s_[stringBase_ + p]; }
  int liberties(Point p) const { return s_[libsBase_ + stringOf(p)]; }
  int stringSize(Point p) const { return s_[sizeBase_ + stringOf(p)]; }
  // The next stone of the same string, round in a circle.
  Point nextInString(Point p) const { return s_[nextBase_ + p]; }
  // The same values as rows of every point, the border included, for scans
  // that read several points at once: colours, string ids (some string's id
  // at an empty or edge point) and liberty counts (a string's at its id).
  const std::uint16_t* colourRow() const { return s_.data(); }
  const std::uint16_t* stringRow() const { return s_.data() + stringBase_; }
  const std::uint16_t* libertyRow() const { return s_.data() + libsBase_; }

  // The empty points, in no fixed order.
  int emptyCount() const { return s_[emptyCountAt_]; }
  Point emptyPoint(int i) const { return s_[emptiesBase_ + i]; }

  // What a stone of the side to move at p would do, as game::outcome says
  // (occupied, repetition, capture, selfCapture or none).
  MoveOutcome outcome(Point p) const {
    if (s_[p] != colour::empty) return MoveOutcome::occupied;
    bool captures = false;
    bool breathes = false;
    scanNeighbours(p, captures, breathes);
    // Without removals every board has more stones than all before it.
    if (!captures && breathes && stoneCount_ >= historyMostStones_) return MoveOutcome::none;
    return outcomeAgainstHistory(p, captures, breathes);
  }
  // The stones a capture or self-capture at p would remove; empty otherwise.
  std::vector<Point> removedBy(Point p) const;
  // Plays a stone of the side to move at p, or a pass at passPoint. p must
  // be a move whose outcome() is none.
  void play(Point p);
  void undo();

  // A line of moves taken back all at once, as a playout plays them:
  // playInLine() plays as play() does but keeps nothing for undo(), and
  // endLine() restores the position that beginLine() found. Neither play()
  // nor undo() may come in between.
  void beginLine();
  void playInLine(Point p);
  void endLine();

  // Rebuilds strings, liberties, empties and hash from the stones and
  // compares; false when any kept value is wrong (for tests).
  bool consistent() const;
  // The stones as a board of the game.
  board toBoard() const;

 private:
  struct UndoEntry {
    std::uint32_t trailMark;
    std::uint64_t hash;
    std::uint8_t toMove;
    bool lastWasPass;
    int stoneCount;
    int historyMostStones;
  };
  struct Change {
    std::uint32_t index;
    std::uint16_t old;
  };

  void layout(int width, int height);
  void load(const board& b);
  // play() makes room in the trail for a whole move first; a line keeps no trail.
  template <bool trailed>
  void set(int index, int value) {
    if constexpr (trailed) trail_[trailSize_++] = {static_cast<std::uint32_t>(index), s_[index]};
    s_[index] = static_cast<std::uint16_t>(value);
  }
  // Whether a stone of the side to move at empty p would capture, and whether
  // it would keep a liberty without removing anything.
  void scanNeighbours(Point p, bool& captures, bool& breathes) const {
    const std::uint8_t* meaning = neighbourMeaning[toMove_ >> 1];
    int bits = 0;
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
      const Point r = p + offsets_[i];
      // Read for every neighbour, so that no branch waits on its colour: an
      // empty or edge point's entry names some string, whose count goes unused.
      const bool one = s_[libsBase_ + s_[stringBase_ + r]] == 1;
      bits |= meaning[2 * s_[r] + one];
    }
    captures = (bits & capturesBit) != 0;
    breathes = (bits & breathesBit) != 0;
  }
  // What a neighbour means to a new stone (1 it breathes, 2 it captures), by
  // the side to move, the neighbour's colour and whether its string has one
  // liberty.
  static constexpr int breathesBit = 1;
  static constexpr int capturesBit = 2;
  static constexpr std::uint8_t neighbourMeaning[2][2 * colour::edge + 2] = {
      // empty, empty; black, black in atari; white, white in atari; -; edge
      {1, 1, 1, 0, 0, 2, 0, 0, 0, 0},  // black to move
      {1, 1, 0, 2, 1, 0, 0, 0, 0, 0},  // white to move
  };
  MoveOutcome outcomeAgainstHistory(Point p, bool captures, bool breathes) const;
  // Calls f on every stone a capture or self-capture at p would remove.
  template <typename F>
  void forEachRemoved(Point p, bool captures, F f) const;
  template <bool trailed>
  void placeStone(Point p, std::uint8_t colour);
  // Hands the turn over and adds the board to the history.
  void finishMove();
  // The side to move, hash, counts and trail length, kept to be restored.
  UndoEntry state() const;
  void restore(const UndoEntry& entry);
  int countLiberties(Point head) const;
  bool repeats(std::uint64_t hashAfter, int stonesAfter) const;
  std::uint64_t stoneKey(std::uint8_t colour, Point p) const {
    return keys_[(colour >> 1) * keysPerColour_ + p];  // white's after black's
  }

  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  int offsets_[4] = {};
  int stringBase_ = 0, nextBase_ = 0, libsBase_ = 0, sizeBase_ = 0;
  int emptyIndexBase_ = 0, emptiesBase_ = 0, emptyCountAt_ = 0;
  std::vector<std::uint16_t> s_;  // every kept value, so that a copy is whole
  std::vector<Change> trail_;     // the first trailSize_ entries are in use
  std::size_t trailSize_ = 0;
  std::vector<std::uint64_t> keys_;  // Zobrist keys by point, black's then white's
  int keysPerColour_ = 0;
  std::vector<UndoEntry> undo_;
  std::vector<std::uint16_t> lineStart_;  // s_ as beginLine() found it
  UndoEntry lineState_ = {};              // and the rest of the position
  std::size_t lineHistorySize_ = 0;
  std::vector<std::uint64_t> history_;  // hash of the board after every move
  int historyMostStones_ = -1;          // most stones on any board in history_
  mutable std::vector<std::uint32_t> mark_;
  mutable std::uint32_t epoch_ = 0;
  std::uint64_t hash_ = 0;
  int stoneCount_ = 0;
  std::uint8_t toMove_ = colour::black;
  bool lastWasPass_ = false;
};
