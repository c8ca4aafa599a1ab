/*
 * Holds a position that a search can change and take back cheaply. Colours, string ids, circular
 * links between the stones of a string, liberty counts, sizes and the list of empty points share
 * one flat array, s_, with the hash and a few counters beside it. A constructor fills it from a
 * board or a game; after that play changes it through placeStone and finishMove, and undo rewinds
 * the recorded old values. Lines use the same placement without records: beginLine copies the
 * state, playInLine moves on, endLine copies it back. Moves that remove stones or repeat a board
 * are classified, never played: both play calls only assert this.
 */
#include "search/search_board.h"

#include <algorithm>
#include <cassert>

#include "board/neighbours.h"
#include "search/zobrist.h"

namespace {
constexpr std::uint64_t passPendingKey = 0xA3C59AC2F1E4B707ull;

bool isStone(int c) { return c == colour::black || c == colour::white; }
}  // namespace

// Gives each per-point table n slots in s_, border included, so one index names any value and undo
// needs no more than index and old value. For 9 by 9, stride_ is 11, n is 121, and the count of
// empty points sits at 847.
void SearchBoard::layout(int width, int height) {
  // The keys below are there for boards up to this size only.
  assert(width <= maxBoardSide && height <= maxBoardSide);
  width_ = width;
  height_ = height;
  stride_ = width + 2;
  for (std::size_t i = 0; i < neighbourOffsets.size(); ++i) {
    offsets_[i] = neighbourOffsets[i].dx + neighbourOffsets[i].dy * stride_;
  }
  const int n = stride_ * (height + 2);
  stringBase_ = n;
  nextBase_ = 2 * n;
  libsBase_ = 3 * n;
  sizeBase_ = 4 * n;
  emptyIndexBase_ = 5 * n;
  emptiesBase_ = 6 * n;
  emptyCountAt_ = 7 * n;
  // Zero in the successor table means "in no string yet", which the flood fill in load relies on.
  s_.assign(7 * n + 1, 0);
  mark_.assign(n, 0);
  keysPerColour_ = n;
  keys_.assign(2 * n, 0);
  for (int y = 1; y <= height; ++y)
    for (int x = 1; x <= width; ++x) {
      keys_[point(x, y)] = zobristKey(colour::black, x, y);
      keys_[n + point(x, y)] = zobristKey(colour::white, x, y);
    }
  // A whole game of moves without reallocation.
  trail_.resize(64 * n);
  trailSize_ = 0;
  undo_.reserve(4 * n);
  history_.reserve(4 * n);
  // All points start as edge and load overwrites those on the board, so the border stays edge and
  // neighbour lookups need no range checks.
  for (int p = 0; p < n; ++p) s_[p] = colour::edge;
}

// Adds to hash_ and stoneCount_ without resetting them, so it is for constructors only.
void SearchBoard::load(const board& b) {
  layout(b.width(), b.height());
  int empties = 0;
  for (int y = 1; y <= height_; ++y)
    for (int x = 1; x <= width_; ++x) {
      const Point p = point(x, y);
      const std::uint8_t c = b.at(x, y);
      s_[p] = isStone(c) ? c : std::uint8_t{colour::empty};
      if (isStone(c)) {
        hash_ ^= stoneKey(c, p);
        ++stoneCount_;
      } else {
        // The list of empty points and the index table are inverses of each other; placeStone
        // needs both to remove a point without a search.
        s_[emptyIndexBase_ + p] = static_cast<std::uint16_t>(empties);
        s_[emptiesBase_ + empties++] = static_cast<std::uint16_t>(p);
      }
    }
  s_[emptyCountAt_] = static_cast<std::uint16_t>(empties);
  // Strings by flood fill; each string's id is the first stone found.
  std::vector<Point> todo;
  for (int y = 1; y <= height_; ++y)
    for (int x = 1; x <= width_; ++x) {
      const Point start = point(x, y);
      const int c = s_[start];
      if (!isStone(c) || s_[nextBase_ + start] != 0) continue;
      todo.assign(1, start);
      // A circle of one, which also marks the stone as visited.
      s_[nextBase_ + start] = static_cast<std::uint16_t>(start);
      Point last = start;
      int size = 0;
      while (!todo.empty()) {
        const Point q = todo.back();
        todo.pop_back();
        s_[stringBase_ + q] = static_cast<std::uint16_t>(start);
        ++size;
        for (int i = 0; i < 4; ++i) {
          const Point r = neighbour(q, i);
          if (s_[r] != c || s_[nextBase_ + r] != 0) continue;
          // Links r after the last stone so the string stays one circle.
          s_[nextBase_ + r] = static_cast<std::uint16_t>(start);
          s_[nextBase_ + last] = static_cast<std::uint16_t>(r);
          last = r;
          todo.push_back(r);
        }
      }
      s_[sizeBase_ + start] = static_cast<std::uint16_t>(size);
      // Has to wait until the circle is closed, because the count follows its links.
      s_[libsBase_ + start] = static_cast<std::uint16_t>(countLiberties(start));
    }
}

SearchBoard::SearchBoard(const board& b, std::uint8_t toMove) : toMove_(toMove) {
  load(b);
  // Any stone count exceeds -1, so repeats finds nothing until a move has been recorded.
  historyMostStones_ = -1;
}

SearchBoard::SearchBoard(const game& record) : toMove_(record.toMove()) {
  load(record.current());
  for (const board& past : record.boards()) {
    // Compared later with hashes built from stoneKey, so zobristHash must give the same value for
    // the same stones.
    history_.push_back(zobristHash(past));
    int count = 0;
    for (const std::uint8_t* c = past.cells(); c != past.cells() + past.width() * past.height(); ++c)
      count += isStone(*c) ? 1 : 0;
    historyMostStones_ = std::max(historyMostStones_, count);
  }
  lastWasPass_ = !record.moves().empty() && record.moves().back().x < 1;
}

// The history compares stones alone, but a table entry also depends on who moves and on a pending
// pass: negamax scores a second pass in a row as a draw.
std::uint64_t SearchBoard::key() const {
  return hash_ ^ (toMove_ == colour::white ? whiteToMoveKey : 0) ^
         (lastWasPass_ ? passPendingKey : 0);
}

// Walks the circle from head and counts each empty neighbour once, a point being seen when its
// mark equals the current epoch, which saves clearing the marks on every call. Though const, it
// writes mark_ and epoch_, so threads must not share one object.
int SearchBoard::countLiberties(Point head) const {
  // After a wrap to 0, cleared or old marks could pass for seen, so all are wiped and counting
  // restarts at 1.
  if (++epoch_ == 0) {
    std::fill(mark_.begin(), mark_.end(), 0);
    epoch_ = 1;
  }
  int count = 0;
  Point q = head;
  do {
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
      const Point r = neighbour(q, i);
      // Marking a stone too costs nothing and spares a branch on the colour.
      count += int(s_[r] == colour::empty) & int(mark_[r] != epoch_);
      mark_[r] = epoch_;
    }
    q = s_[nextBase_ + q];
  } while (q != head);
  return count;
}

bool SearchBoard::repeats(std::uint64_t hashAfter, int stonesAfter) const {
  // Without removals every board has more stones than the one before it.
  if (stonesAfter > historyMostStones_) return false;
  // Newest first: a stone that removes only itself recreates the newest board.
  return std::find(history_.rbegin(), history_.rend(), hashAfter) != history_.rend();
}

// Works out the hash and stone count after the move without making it. Repetition takes precedence
// over capture and self-capture.
MoveOutcome SearchBoard::outcomeAgainstHistory(Point p, bool captures, bool breathes) const {
  const std::uint8_t own = toMove_;
  std::uint64_t after = hash_ ^ stoneKey(own, p);
  int stonesAfter = stoneCount_ + 1;
  if (!captures && breathes)
    return repeats(after, stonesAfter) ? MoveOutcome::repetition : MoveOutcome::none;
  forEachRemoved(p, captures, [&](Point q) {
    // p is still empty in s_, so its colour is supplied here; the second xor cancels the stone
    // added above.
    after ^= stoneKey(static_cast<std::uint8_t>(q == p ? own : s_[q]), q);
    --stonesAfter;
  });
  if (repeats(after, stonesAfter)) return MoveOutcome::repetition;
  return captures ? MoveOutcome::capture : MoveOutcome::selfCapture;
}

// Calls f for every stone a move at p would remove, with p not yet placed. Without captures it
// takes p and all adjacent own strings unchecked, so the caller must know that the stone would not
// breathe.
template <typename F>
void SearchBoard::forEachRemoved(Point p, bool captures, F f) const {
  const std::uint8_t own = toMove_;
  Point seen[4];
  int nseen = 0;
  const auto takeString = [&](Point r) {
    const Point id = stringOf(r);
    // A string may touch p on several sides; visiting it twice would cancel its keys out of the
    // hash and count its stones double.
    if (std::find(seen, seen + nseen, id) != seen + nseen) return;
    seen[nseen++] = id;
    Point q = id;
    do {
      f(q);
      q = s_[nextBase_ + q];
    } while (q != id);
  };
  // Captured strings only; without them the stone and its own strings go.
  if (captures) {
    for (int i = 0; i < 4; ++i) {
      const Point r = neighbour(p, i);
      // p is empty and adjacent, so a single liberty can only be p itself.
      if (isStone(s_[r]) && s_[r] != own && liberties(r) == 1) takeString(r);
    }
    return;
  }
  f(p);
  for (int i = 0; i < 4; ++i) {
    const Point r = neighbour(p, i);
    if (s_[r] == own) takeString(r);
  }
}

std::vector<SearchBoard::Point> SearchBoard::removedBy(Point p) const {
  std::vector<Point> removed;
  if (s_[p] != colour::empty) return removed;
  bool captures = false;
  bool breathes = false;
  scanNeighbours(p, captures, breathes);
  if (captures || !breathes) forEachRemoved(p, captures, [&](Point q) { removed.push_back(q); });
  return removed;
}

// Requires a move that removes nothing. With trailed set, changes can be undone; otherwise only
// the copy made by beginLine brings them back.
template <bool trailed>
void SearchBoard::placeStone(Point p, std::uint8_t own) {
  set<trailed>(p, own);
  hash_ ^= stoneKey(own, p);
  ++stoneCount_;
  const int count = s_[emptyCountAt_];
  const int index = s_[emptyIndexBase_ + p];
  // The last empty point moves into p's slot: with five points and p at index 1, the one at index
  // 4 goes to 1 and the count becomes 4. If p is itself the last, the writes change nothing that
  // matters.
  const Point last = s_[emptiesBase_ + count - 1];
  set<trailed>(emptiesBase_ + index, last);
  set<trailed>(emptyIndexBase_ + last, index);
  set<trailed>(emptyCountAt_, count - 1);

  // The neighbours' colours and strings, read before any branch on them; an
  // empty or edge point's string entry is some point and goes unused.
  int c[4];
  Point id[4];
  int key[4];  // colour and string: equal for two neighbours of one string
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) {
    const Point r = neighbour(p, i);
    c[i] = s_[r];
    id[i] = stringOf(r);
    key[i] = c[i] << 16 | id[i];
  }
  // Marks the first neighbour of each string: for strings A, A, B, A it gives 1, 0, 1, 0.
  const int first[4] = {1, key[1] != key[0], int(key[2] != key[0]) & int(key[2] != key[1]),
                        int(key[3] != key[0]) & int(key[3] != key[1]) & int(key[3] != key[2])};
  const int other = own ^ (colour::black ^ colour::white);
  Point ownStrings[4];
  int nown = 0;
  int emptyNeighbours = 0;
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) {
    emptyNeighbours += c[i] == colour::empty;
    // Written every time but kept only when nown advances, which avoids a branch.
    ownStrings[nown] = id[i];
    nown += (c[i] == own) & first[i];
    // Each opponent string next to p loses p once.
    const bool loses = (c[i] == other) & first[i];
    if constexpr (trailed) {
      if (loses) set<true>(libsBase_ + id[i], s_[libsBase_ + id[i]] - 1);
    } else {
      s_[libsBase_ + id[i]] = static_cast<std::uint16_t>(s_[libsBase_ + id[i]] - loses);
    }
  }
  if (nown == 0) {
    set<trailed>(stringBase_ + p, p);
    set<trailed>(nextBase_ + p, p);
    set<trailed>(sizeBase_ + p, 1);
    set<trailed>(libsBase_ + p, emptyNeighbours);
    return;
  }
  // The largest string keeps its id, so the fewest stones are relabelled: sizes 2, 7 and 3 rewrite
  // five ids and give a string of 13.
  Point root = ownStrings[0];
  for (int k = 1; k < nown; ++k)
    if (s_[sizeBase_ + ownStrings[k]] > s_[sizeBase_ + root]) root = ownStrings[k];
  int size = s_[sizeBase_ + root] + 1;
  for (int k = 0; k < nown; ++k) {
    const Point other = ownStrings[k];
    if (other == root) continue;
    size += s_[sizeBase_ + other];
    Point q = other;
    // Relabelling comes before the links are swapped; afterwards this walk would run through
    // root's stones too.
    do {
      set<trailed>(stringBase_ + q, root);
      q = s_[nextBase_ + q];
    } while (q != other);
    // Swapping two successors joins two circles into one.
    const Point rootNext = s_[nextBase_ + root];
    // With root circle a, b and other circle c, d, the result is a, d, c, b and back to a.
    set<trailed>(nextBase_ + root, s_[nextBase_ + other]);
    set<trailed>(nextBase_ + other, rootNext);
  }
  set<trailed>(stringBase_ + p, root);
  set<trailed>(nextBase_ + p, s_[nextBase_ + root]);
  set<trailed>(nextBase_ + root, p);
  set<trailed>(sizeBase_ + root, size);
  if (nown > 1) {
    // Joined strings may share liberties, so their counts cannot be added; the recount needs p
    // already linked in.
    set<trailed>(libsBase_ + root, countLiberties(root));
    return;
  }
  // One string grows by p: it loses p and gains p's empty neighbours it did not touch.
  int libs = s_[libsBase_ + root] - 1;
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) {
    if (c[i] != colour::empty) continue;
    const Point q = neighbour(p, i);
    bool touched = false;
#pragma GCC unroll 4
    for (int j = 0; j < 4; ++j) {
      const Point r = neighbour(q, j);
      // p is already part of root here, so without excluding it every empty neighbour would look
      // touched and no liberty would be gained.
      touched |= int(r != p) & int(s_[r] == own) & int(stringOf(r) == root);
    }
    libs += !touched;
  }
  set<trailed>(libsBase_ + root, libs);
}

// Passes are recorded too, so that each move adds exactly one history entry for undo to pop.
void SearchBoard::finishMove() {
  toMove_ = opponent(toMove_);
  history_.push_back(hash_);
  historyMostStones_ = std::max(historyMostStones_, stoneCount_);
}

SearchBoard::UndoEntry SearchBoard::state() const {
  return {static_cast<std::uint32_t>(trailSize_), hash_, toMove_, lastWasPass_, stoneCount_,
          historyMostStones_};
}

void SearchBoard::restore(const UndoEntry& entry) {
  hash_ = entry.hash;
  toMove_ = entry.toMove;
  lastWasPass_ = entry.lastWasPass;
  stoneCount_ = entry.stoneCount;
  historyMostStones_ = entry.historyMostStones;
}

void SearchBoard::play(Point p) {
  undo_.push_back(state());
  if (p == passPoint) {
    lastWasPass_ = true;
  } else {
    assert(outcome(p) == MoveOutcome::none);
    // A stone changes at most every string id and a few more values.
    const std::size_t most = static_cast<std::size_t>(stoneCount_) + 32;
    // Joining four strings writes 15 values besides the ids, within the allowance of 32.
    if (trail_.size() - trailSize_ < most) trail_.resize(2 * trail_.size() + most);
    placeStone<true>(p, toMove_);
    lastWasPass_ = false;
  }
  finishMove();
}

void SearchBoard::undo() {
  assert(!undo_.empty());
  const UndoEntry entry = undo_.back();
  undo_.pop_back();
  // Newest first, because one move can write the same slot several times, such as root's successor
  // in a join, and the oldest value must win.
  while (trailSize_ > entry.trailMark) {
    const Change& change = trail_[--trailSize_];
    s_[change.index] = change.old;
  }
  restore(entry);
  history_.pop_back();
}

// There is one saved copy, so lines do not nest, but several may be played from it in turn, each
// closed by endLine. Moves made by playInLine leave no undo entry.
void SearchBoard::beginLine() {
  lineStart_ = s_;
  lineState_ = state();
  lineHistorySize_ = history_.size();
}

void SearchBoard::playInLine(Point p) {
  if (p == passPoint) {
    lastWasPass_ = true;
  } else {
    assert(outcome(p) == MoveOutcome::none);
    placeStone<false>(p, toMove_);
    lastWasPass_ = false;
  }
  finishMove();
}

void SearchBoard::endLine() {
  s_ = lineStart_;
  history_.resize(lineHistorySize_);
  restore(lineState_);
}

board SearchBoard::toBoard() const {
  board b(width_, height_);
  for (int y = 1; y <= height_; ++y)
    for (int x = 1; x <= width_; ++x)
      if (isStone(s_[point(x, y)])) b[x][y] = static_cast<std::uint8_t>(s_[point(x, y)]);
  return b;
}

// Rebuilds the position from its stones and compares. String ids may differ, since load takes the
// first stone found and placeStone the largest string's id, so only the grouping is checked.
bool SearchBoard::consistent() const {
  const SearchBoard fresh(toBoard(), toMove_);
  if (fresh.hash_ != hash_ || fresh.stoneCount_ != stoneCount_) return false;
  if (fresh.emptyCount() != emptyCount()) return false;
  for (int i = 0; i < emptyCount(); ++i) {
    const Point p = emptyPoint(i);
    // Matching indices rule out a point listed twice, so with equal counts the list is complete.
    if (s_[p] != colour::empty || s_[emptyIndexBase_ + p] != i) return false;
  }
  for (int y = 1; y <= height_; ++y)
    for (int x = 1; x <= width_; ++x) {
      const Point p = point(x, y);
      if (!isStone(s_[p])) continue;
      if (liberties(p) != fresh.liberties(p) || stringSize(p) != fresh.stringSize(p)) return false;
      // Same partition: stones share an id here exactly when they do in the fresh board.
      for (int i = 0; i < 4; ++i) {
        const Point r = neighbour(p, i);
        if (s_[r] == s_[p] && stringOf(r) != stringOf(p)) return false;
      }
      int steps = 0;
      Point q = p;
      do {
        if (stringOf(q) != stringOf(p)) return false;
        q = s_[nextBase_ + q];
        // The step limit ends a damaged circle that never returns to p: at size 3 it stops after 4
        // steps and fails the test below.
        ++steps;
      } while (q != p && steps <= stringSize(p));
      if (steps != stringSize(p)) return false;
    }
  return true;
}
