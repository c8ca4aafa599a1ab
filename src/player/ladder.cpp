#include "player/ladder.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "board/neighbours.h"

namespace {

// The reading needs a fresh liberty table after every placement, twice per
// atari; rebuilding it with board::libboard() took nearly all of its time.
// These give the same tables from flood fills over the raw cells. Inside
// the reading a table is kept by cell index (x-1)*height + (y-1), like the
// cells, and after a placement only the groups next to the new stone are
// counted again.

// Points found by a fill, in a buffer sized once for the board, so that
// adding one needs no test for room.
class Points {
 public:
  void reserve(std::size_t room) {
    if (store_.size() < room) store_.resize(room);
  }
  void clear() { size_ = 0; }
  void push_back(int p) { store_[size_++] = p; }
  // For a fill that adds points itself: the buffer, and how many it holds.
  int* data() { return store_.data(); }
  void resize(std::size_t size) { size_ = size; }
  std::size_t size() const { return size_; }
  int operator[](std::size_t i) const { return store_[i]; }
  const int* begin() const { return store_.data(); }
  const int* end() const { return store_.data() + size_; }

 private:
  std::vector<int> store_;
  std::size_t size_ = 0;
};

// Per-thread scratch; every fill takes a new mark, so nothing is cleared
// between fills.
struct Scratch {
  std::vector<unsigned> seen;     // mark of the fill that took the point
  std::vector<unsigned> counted;  // mark of the fill that counted it as a liberty
  Points members;                 // points of the latest fill
  Points liberties;               // its liberties, in the order board::liberties() lists them
  Points border;                  // its other neighbours, where asked for (some twice)
  unsigned mark = 0;
  // Each cell's neighbours in neighbourOffsets order, -1 off the board, for
  // a board of neighboursWidth x neighboursHeight.
  std::vector<std::array<int, 4>> neighbours;
  int neighboursWidth = 0, neighboursHeight = 0;

  // Room for one call on a board of `points` cells (at most one mark per cell).
  void prepare(int points) {
    if (static_cast<int>(seen.size()) < points || mark > 0xf0000000u) {
      seen.assign(std::max<std::size_t>(seen.size(), points), 0);
      counted.assign(seen.size(), 0);
      members.reserve(seen.size());
      liberties.reserve(seen.size());
      border.reserve(4 * seen.size());
      mark = 0;
    }
  }

  void prepare(const board& b) {
    prepare(b.width() * b.height());
    if (b.width() == neighboursWidth && b.height() == neighboursHeight) return;
    neighboursWidth = b.width();
    neighboursHeight = b.height();
    neighbours.assign(static_cast<std::size_t>(b.width() * b.height()), {});
    for (int x = 0, p = 0; x < b.width(); ++x)
      for (int y = 0; y < b.height(); ++y, ++p)
        for (std::size_t k = 0; k < neighbourOffsets.size(); ++k) {
          const int nx = x + neighbourOffsets[k].dx, ny = y + neighbourOffsets[k].dy;
          neighbours[p][k] =
              nx < 0 || nx >= b.width() || ny < 0 || ny >= b.height() ? -1 : nx * b.height() + ny;
        }
  }
};
thread_local Scratch scratch;

// Fills the group on point `start` into scratch.members; its liberty count.
// With `withBorder`, its neighbours that are neither its own stones nor
// liberties go to scratch.border: members, liberties and border are then
// the group with its surroundings. scratch.prepare(b) must have been called
// for b's shape.
template <bool withBorder = false>
int fill(const board& b, int start) {
  const std::uint8_t* cells = b.cells();
  const std::array<int, 4>* neighbours = scratch.neighbours.data();
  unsigned* seen = scratch.seen.data();
  unsigned* counted = scratch.counted.data();
  const std::uint8_t colour = cells[start];
  const unsigned id = ++scratch.mark;
  int* const members = scratch.members.data();
  int* const liberties = scratch.liberties.data();
  int* const border = scratch.border.data();
  std::size_t memberCount = 0, libertyCount = 0, borderCount = 0;
  members[memberCount++] = start;
  seen[start] = id;
  for (std::size_t i = 0; i < memberCount; ++i) {
    for (const int n : neighbours[members[i]]) {
      if (n < 0) continue;
      const std::uint8_t cell = cells[n];
      if (cell == colour) {
        if (seen[n] != id) {
          seen[n] = id;
          members[memberCount++] = n;
        }
      } else if (cell == colour::empty) {
        if (counted[n] != id) {
          counted[n] = id;
          liberties[libertyCount++] = n;
        }
      } else if (withBorder) {
        border[borderCount++] = n;
      }
    }
  }
  scratch.members.resize(memberCount);
  scratch.liberties.resize(libertyCount);
  if (withBorder) scratch.border.resize(borderCount);
  return static_cast<int>(libertyCount);
}

// The libtable stores row after row.
int entryOf(const board& b, int p) { return (p % b.height()) * b.width() + p / b.height(); }

LibTable libertyTable(const board& b) {
  const int points = b.width() * b.height();
  LibTable table(b.width(), b.height());
  scratch.prepare(b);
  const unsigned first = scratch.mark + 1;
  for (int start = 0; start < points; ++start) {
    if (b.cells()[start] == colour::empty || scratch.seen[start] >= first) continue;
    const auto liberties = static_cast<std::int16_t>(fill(b, start));
    for (const int p : scratch.members) table.entries()[entryOf(b, p)] = liberties;
  }
  return table;
}

// A liberty table inside the reading: by cell index.
using Counts = std::int16_t*;

#ifndef NDEBUG
bool sameTable(const board& b, const std::int16_t* counts) {
  const LibTable fresh = b.libboard();
  for (int p = 0; p < b.width() * b.height(); ++p)
    if (counts[p] != fresh.entries()[entryOf(b, p)]) return false;
  return true;
}
#endif

// The reading places stones only on the liberties of a group it has just
// filled with groupAt(), which prepares the scratch: a handful of fills
// follow, far fewer than the marks it leaves room for.
// The table of b into `table`, given the table `before` of b as it was with
// cell p still empty: the groups next to the new stone lose that liberty, and
// its own group, joined through it, is counted again. `counted` is called
// after the fill of each of these groups, the only ones whose count changed,
// with scratch.border filled where `withBorder`. `next`, where given, is a
// group next to p, of the other colour, as the board holds it: it loses the
// liberty without being filled again, and `counted` is not called for it.
template <bool withBorder, typename Counted>
void afterPlacing(const board& b, const std::int16_t* before, std::int16_t* table, int p,
                  Counted counted, const std::vector<int>* next = nullptr) {
  const int points = b.width() * b.height();
  std::copy(before, before + points, table);
  const unsigned first = scratch.mark + 1;
  if (next) {
    const unsigned id = ++scratch.mark;
    for (const int m : *next) {
      scratch.seen[m] = id;
      --table[m];
    }
  }
  const std::uint8_t* cells = b.cells();
  for (const int n : scratch.neighbours[p]) {
    if (n < 0) continue;
    if (cells[n] == colour::empty || cells[n] == cells[p] || scratch.seen[n] >= first) continue;
    fill<withBorder>(b, n);
    for (const int m : scratch.members) --table[m];
    counted();
  }
  const auto liberties = static_cast<std::int16_t>(fill<withBorder>(b, p));
  for (const int m : scratch.members) table[m] = liberties;
  counted();
  assert(sameTable(b, table));
}

constexpr auto nothingCounted = [] {};

// What one pass over a position of the reading finds. The stones in atari,
// by colour: all the reading asks of findCapture is whether a side has any,
// and after a placement only these and the groups next to the new stone can
// be in atari. And the defender's stones in groups of two liberties, in the
// board's column-major order.
struct InAtari {
  std::vector<int> attacker;
  std::vector<int> defender;
  std::vector<int> twoLiberties;

  bool none() const { return attacker.empty() && defender.empty(); }
};

void inAtari(const board& b, const std::int16_t* table, std::uint8_t attacker, InAtari& found) {
  found.attacker.clear();
  found.defender.clear();
  found.twoLiberties.clear();
  const int points = b.width() * b.height();
  const std::uint8_t* cells = b.cells();
  const std::uint8_t defender = opponent(attacker);
  for (int p = 0; p < points; ++p) {
    const std::int16_t count = table[p];
    if (count == 1)
      (cells[p] == attacker ? found.attacker : found.defender).push_back(p);
    else if (count == 2 && cells[p] == defender)
      found.twoLiberties.push_back(p);
  }
}

// Position keys: two independent 64-bit Zobrist sums over the stones, kept
// up to date move by move. With 128 bits two positions of one reading share
// a key with a chance far below one in 10^25.
struct Key {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  friend bool operator==(const Key&, const Key&) = default;
  Key& operator^=(const Key& other) {
    high ^= other.high;
    low ^= other.low;
    return *this;
  }
};

constexpr std::uint64_t mixed(std::uint64_t v) {
  v += 0x9e3779b97f4a7c15ull;
  v = (v ^ (v >> 30)) * 0xbf58476d1ce4e5b9ull;
  v = (v ^ (v >> 27)) * 0x94d049bb133111ebull;
  return v ^ (v >> 31);
}

Key mixedKey(int p, std::uint8_t colour) {
  const auto v = static_cast<std::uint64_t>(p) << 4 | colour;
  return {mixed(v), mixed(v ^ 0x5bd1e9955bd1e995ull)};
}

// The keys of the cells of boards up to 32 x 32, for the values below 8,
// worked out once: the reading takes one at every placement.
constexpr int keyedPoints = 1024;
const std::vector<Key> pointKeys = [] {
  std::vector<Key> keys(keyedPoints * 8);
  for (int p = 0; p < keyedPoints; ++p)
    for (std::uint8_t c = 0; c < 8; ++c) keys[p * 8 + c] = mixedKey(p, c);
  return keys;
}();

Key pointKey(int p, std::uint8_t colour) {
  return p < keyedPoints && colour < 8 ? pointKeys[p * 8 + colour] : mixedKey(p, colour);
}

Key positionKey(const board& b, std::uint8_t c) {
  const auto shape = static_cast<std::uint64_t>(b.width()) << 16 | b.height() << 8 | c;
  Key k{mixed(~shape), mixed(shape)};
  for (int p = 0; p < b.width() * b.height(); ++p)
    if (b.cells()[p] != colour::empty) k ^= pointKey(p, b.cells()[p]);
  return k;
}

// What is known of a position's chases: none succeeds within `failed`
// levels, one does within `succeeded` levels.
constexpr std::int16_t anyBudget = 0x7fff;

struct Known {
  Key key;
  std::int16_t failed = 0;  // anyBudget: no budget cut the reading short
  std::int16_t succeeded = anyBudget;
  bool used = false;
};

// Open addressing, grown at half load. Its size is bounded by the node
// bound: at most one entry per position examined.
class KnownTable {
 public:
  const Known* find(const Key& k) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = k.low & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
      if (!slots_[i].used) return nullptr;
      if (slots_[i].key == k) return &slots_[i];
    }
  }

  Known& slot(const Key& k) {
    if (2 * (used_ + 1) > slots_.size()) grow();
    std::size_t i = k.low & (slots_.size() - 1);
    while (slots_[i].used && !(slots_[i].key == k)) i = (i + 1) & (slots_.size() - 1);
    if (!slots_[i].used) {
      slots_[i].used = true;
      slots_[i].key = k;
      ++used_;
    }
    return slots_[i];
  }

 private:
  void grow() {
    std::vector<Known> old(std::max<std::size_t>(64, 2 * slots_.size()));
    old.swap(slots_);
    used_ = 0;
    for (const Known& e : old)
      if (e.used) slot(e.key) = e;
  }

  std::vector<Known> slots_;
  std::size_t used_ = 0;
};

// A set of points by index (x-1)*height + (y-1). Boards up to 32 x 32 keep
// their words inline: the reading makes a set at every position.
class PointSet {
 public:
  explicit PointSet(int points) : count_((points + 63) / 64) {
    if (count_ > inlineWords) heap_.assign(count_, 0);
    words_ = count_ > inlineWords ? heap_.data() : inline_;
    std::fill(words_, words_ + count_, 0);
  }
  PointSet(const PointSet& other) : count_(other.count_), heap_(other.heap_) {
    words_ = count_ > inlineWords ? heap_.data() : inline_;
    std::copy(other.words_, other.words_ + count_, words_);
  }
  PointSet& operator=(const PointSet& other) {
    if (this != &other) {
      count_ = other.count_;
      heap_ = other.heap_;
      words_ = count_ > inlineWords ? heap_.data() : inline_;
      std::copy(other.words_, other.words_ + count_, words_);
    }
    return *this;
  }
  void add(int p) { words_[p >> 6] |= std::uint64_t{1} << (p & 63); }
  void remove(int p) { words_[p >> 6] &= ~(std::uint64_t{1} << (p & 63)); }
  bool has(int p) const { return (words_[p >> 6] >> (p & 63)) & 1; }
  void clear() { std::fill(words_, words_ + count_, 0); }
  void merge(const PointSet& other) {
    for (int i = 0; i < count_; ++i) words_[i] |= other.words_[i];
  }
  bool meets(const PointSet& other) const {
    for (int i = 0; i < count_; ++i)
      if (words_[i] & other.words_[i]) return true;
    return false;
  }
  template <typename Visit>
  void forEach(Visit visit) const {
    for (int i = 0; i < count_; ++i)
      for (std::uint64_t w = words_[i]; w != 0; w &= w - 1)
        visit(i * 64 + __builtin_ctzll(w));
  }

 private:
  static constexpr int inlineWords = keyedPoints / 64;
  int count_;
  std::uint64_t inline_[inlineWords];
  std::vector<std::uint64_t> heap_;
  std::uint64_t* words_;
};

// A part that was read alone and failed. Its reading depends only on its
// groups and on the cells it looked at (at a position where nothing is in
// atari, groups elsewhere cannot change its tests), so where the same groups
// meet the same cells again, with no larger budget, it fails again with the
// same points looked at and filled. That spares reading a part that another
// part's chase left untouched again at every step of that chase.
struct SettledPart {
  Key cells;  // the cells the part looked at, as they were
  int failed;
  PointSet read;
  PointSet written;
};

}  // namespace

class LadderMemory : public KnownTable {
 public:
  // Parts by the key of their groups' stones.
  std::unordered_map<std::uint64_t, std::vector<SettledPart>> parts;
  // Pairs of groups (by the keys of their stones) whose chases met.
  std::unordered_set<std::uint64_t> meeting;
};

namespace {

// A reading restricted to one part of the defender's groups, below a
// position where the parts were split (see Reader::splitFails): it chases
// only the part's groups at that position and the groups its own stones have
// touched since. It records which points its chases looked at and which
// they filled, so that the split can be checked afterwards.
struct Part {
  explicit Part(int points) : initial(points), line(points), read(points), written(points) {}

  PointSet initial;  // stones of the part's groups where the split was made
  PointSet line;     // points filled on the current line of the reading
  PointSet read;     // groups and their surroundings that any chase looked at
  PointSet written;  // every point a chase filled
  KnownTable known;  // the part's own results: they hold for the part alone
};

// What one level of the reading works with: the position's pass, the group
// under way, the groups chased, and the tables after the attacker's atari
// and after the defender's extension. Kept per thread and reused, since the
// reading needs them at every position; levels nest, so they are taken and
// given back last first.
struct Frame {
  InAtari now;
  std::vector<int> group;
  PointSet examined{0};
  std::vector<std::int16_t> afterAtari;
  std::vector<std::int16_t> after;
  int points = -1;
};

thread_local std::deque<Frame> frames;  // a deque: taking one more moves none
thread_local std::size_t framesTaken = 0;

class FrameLease {
 public:
  explicit FrameLease(int points) {
    if (framesTaken == frames.size()) frames.emplace_back();
    frame_ = &frames[framesTaken++];
    if (frame_->points != points) {
      frame_->points = points;
      frame_->examined = PointSet(points);
      frame_->afterAtari.assign(points, 0);
      frame_->after.assign(points, 0);
    } else {
      frame_->examined.clear();
    }
  }
  FrameLease(const FrameLease&) = delete;
  FrameLease& operator=(const FrameLease&) = delete;
  ~FrameLease() { --framesTaken; }
  Frame& operator*() const { return *frame_; }

 private:
  Frame* frame_;
};

// One reading: the board it plays on, its key, and the state it carries.
class Reader {
 public:
  // Splitting into parts is tried while `split`; the reader stops once the
  // reading's node count passes `limit`.
  Reader(board& b, std::uint8_t c, int full, LadderReading& reading, bool split, long limit)
      : b_(b),
        c_(c),
        o_(opponent(c)),
        full_(full),
        reading_(reading),
        points_(b.width() * b.height()),
        split_(split),
        limit_(limit),
        key_(positionKey(b, c)) {}

  stone level(const std::int16_t* table);
  bool stopped() const { return stopped_; }

 private:
  int index(int x, int y) const { return (x - 1) * b_.height() + (y - 1); }
  void put(const stone& s, std::uint8_t colour) {
    b_[s.x][s.y] = colour;
    key_ ^= pointKey(index(s.x, s.y), colour);
  }
  void take(const stone& s, std::uint8_t colour) {
    b_ -= s;
    key_ ^= pointKey(index(s.x, s.y), colour);
  }
  // Counts one more position; false once the bound is reached.
  bool visit() {
    if (++reading_.nodes > limit_) stopped_ = true;
    return !stopped_;
  }

  bool fails(const std::int16_t* table, int budget, Part* part, bool mayCut);
  bool branchesFail(const std::int16_t* table, Frame& frame, int budget, Part* part);
  std::optional<bool> splitFails(const std::int16_t* table, const InAtari& now, int budget,
                                 Part* part);
  // Whether the attacker's stone on `atari` is refused: in atari itself, or
  // leaving any attacker stone in atari. `before` is of the position without it.
  bool refused(const std::int16_t* afterAtari, const stone& atari, const InAtari& before) const;
  // Whether the chase wins once the defender has extended: the extended group
  // or any other defender group is left in atari.
  bool won(const std::int16_t* t, const stone& atari, const stone& extension,
           const InAtari& before) const;
  bool chaseSucceeds(const std::int16_t* table, Frame& frame, const stone& atari,
                     const stone& extension, int budget, Part* part);
  void enter(Part* part, const stone& s);
  void leave(Part* part, const stone& s);
  bool chases(const Part& part, const std::vector<int>& group) const;
  // The group on (x, y) into `group`, in board::group() order; its liberty
  // count, and its first two liberties in board::liberties() order.
  int groupAt(int x, int y, std::vector<int>& group, stone (&libs)[2]) const;
  void addSurroundings(PointSet& set, int p) const;
  Key cellsKey(const PointSet& set) const {
    Key k;
    set.forEach([&](int p) { k ^= pointKey(p, b_.cells()[p] | 4); });
    return k;
  }

  board& b_;
  const std::uint8_t c_, o_;
  const int full_;
  LadderReading& reading_;
  const int points_;
  const bool split_;
  const long limit_;
  bool stopped_ = false;
  Key key_;
  // Whether the budget cut some chase short in the fails() under way: a
  // failure without that holds for every budget.
  bool limited_ = false;
};

// The reading itself, level by level, as it has always been; with the memory on,
// every level first asks whether any chase from here can succeed within the
// levels it may open, and a level that cannot returns at once: a level that
// finds nothing changes no counter, so skipping it changes nothing.
stone Reader::level(const std::int16_t* table) {
  stone result(colour::empty);
  const int d = ++reading_.depth;
  // Reading levels this call may open, itself included; below 1 it still
  // reads its own level, just as with 1.
  const int budget = std::max(1, reading_.shortest - d);
  if (stopped_ || (reading_.remember && fails(table, budget, nullptr, true)) || !visit()) {
    --reading_.depth;
    return result;
  }
  // Each group is chased once per level, while the board keeps every stone.
  const FrameLease lease(points_);
  Frame& frame = *lease;
  PointSet& examined = frame.examined;
  std::vector<int>& group = frame.group;
  inAtari(b_, table, c_, frame.now);
  const InAtari& now = frame.now;

  // Point by point in the board's column-major order.
  for (std::size_t i = 0; i < now.twoLiberties.size() && result.nopoint() && !stopped_; ++i) {
    const int p = now.twoLiberties[i];
    if (examined.has(p)) continue;
    const int x = p / b_.height() + 1, y = p % b_.height() + 1;
    stone libs[2];
    if (groupAt(x, y, group, libs) != 2) continue;  // only a table out of step with b
    for (const int m : group) examined.add(m);

    for (int k = 0; k < 2 && (full_ || result.nopoint()) && !stopped_; ++k) {
      const stone atari = libs[k];
      const stone extension = libs[1 - k];
      put(atari, c_);
      std::int16_t* const afterAtari = frame.afterAtari.data();
      afterPlacing<false>(b_, table, afterAtari, index(atari.x, atari.y), nothingCounted, &group);
      // The attacker never plays into atari, nor leaves the defender a capture.
      if (!refused(afterAtari, atari, now)) {
        put(extension, o_);
        std::int16_t* const t = frame.after.data();
        afterPlacing<false>(b_, afterAtari, t, index(extension.x, extension.y), nothingCounted);
        // Any capture wins the game, not only one of the chased group.
        if (won(t, atari, extension, now)) {
          if (result.nopoint() || d < reading_.shortest) reading_.shortest = d;
          result = stone(c_, atari.x, atari.y);
        } else if (d + 1 < reading_.shortest) {
          const int before = reading_.shortest;
          if (!level(t).nopoint() && reading_.shortest < before)
            result = stone(c_, atari.x, atari.y);
        }
        take(extension, o_);
      }
      take(atari, c_);
    }
  }

  --reading_.depth;
  return result;
}

// Whether no chase from this position succeeds within `budget` levels, this
// one included. That depends on the position and the budget only: a level
// that fails has read every chase it may, in either mode. Within a part, on
// the part's chases only. `mayCut` is false at the position a part starts
// from, which is split already.
bool Reader::fails(const std::int16_t* table, int budget, Part* part, bool mayCut) {
  KnownTable& known = part ? part->known : *reading_.memory;
  if (const Known* k = known.find(key_)) {
    if (k->failed >= budget) {
      limited_ = limited_ || k->failed != anyBudget;
      return true;
    }
    if (k->succeeded <= budget) return false;
  }
  if (!visit()) return true;
  const bool outer = std::exchange(limited_, false);
  const FrameLease lease(points_);
  Frame& frame = *lease;
  inAtari(b_, table, c_, frame.now);
  const std::optional<bool> split =
      mayCut && split_ ? splitFails(table, frame.now, budget, part) : std::nullopt;
  const bool failed = split ? *split : branchesFail(table, frame, budget, part);
  const bool limited = std::exchange(limited_, outer || limited_);
  if (stopped_) return true;
  Known& k = known.slot(key_);
  if (failed) {
    k.failed = limited ? static_cast<std::int16_t>(std::max<int>(k.failed, budget)) : anyBudget;
  } else {
    k.succeeded = static_cast<std::int16_t>(std::min<int>(k.succeeded, budget));
    // A part's chase is a chase on the whole board too.
    if (part) {
      Known& whole = reading_.memory->slot(key_);
      whole.succeeded = static_cast<std::int16_t>(std::min<int>(whole.succeeded, budget));
    }
  }
  return failed;
}

bool Reader::branchesFail(const std::int16_t* table, Frame& frame, int budget, Part* part) {
  const InAtari& now = frame.now;
  PointSet& examined = frame.examined;
  std::vector<int>& group = frame.group;
  for (const int p : now.twoLiberties) {
    if (examined.has(p)) continue;
    const int x = p / b_.height() + 1, y = p % b_.height() + 1;
    stone libs[2];
    const int count = groupAt(x, y, group, libs);
    for (const int m : group) examined.add(m);
    if (count != 2 || (part && !chases(*part, group))) continue;
    for (int k = 0; k < 2; ++k) {
      if (chaseSucceeds(table, frame, libs[k], libs[1 - k], budget, part)) return false;
      if (stopped_) return true;
    }
  }
  return true;
}

bool Reader::refused(const std::int16_t* afterAtari, const stone& atari,
                     const InAtari& before) const {
  if (afterAtari[index(atari.x, atari.y)] <= 1) return true;
  for (const int p : before.attacker)
    if (afterAtari[p] == 1) return true;
  return false;
}

bool Reader::won(const std::int16_t* t, const stone& atari, const stone& extension,
                 const InAtari& before) const {
  if (t[index(extension.x, extension.y)] <= 1) return true;
  for (const int p : before.defender)
    if (t[p] == 1) return true;
  for (const int n : scratch.neighbours[index(atari.x, atari.y)])
    if (n >= 0 && b_.cells()[n] == o_ && t[n] == 1) return true;
  return false;
}

bool Reader::chaseSucceeds(const std::int16_t* table, Frame& frame, const stone& atari,
                           const stone& extension, int budget, Part* part) {
  const InAtari& before = frame.now;
  bool success = false;
  // Within a part, every group whose count changes counts as looked at,
  // with its surroundings.
  auto look = [&] {
    for (const Points* points : {&scratch.members, &scratch.liberties, &scratch.border})
      for (const int p : *points) part->read.add(p);
  };
  // The chased group, next to the atari; filled already.
  auto place = [&](const std::int16_t* before, std::int16_t* after, const stone& s,
                   const std::vector<int>* next) {
    if (part)
      afterPlacing<true>(b_, before, after, index(s.x, s.y), look);
    else
      afterPlacing<false>(b_, before, after, index(s.x, s.y), nothingCounted, next);
  };
  put(atari, c_);
  enter(part, atari);
  std::int16_t* const afterAtari = frame.afterAtari.data();
  place(table, afterAtari, atari, &frame.group);
  if (!refused(afterAtari, atari, before)) {
    put(extension, o_);
    enter(part, extension);
    std::int16_t* const t = frame.after.data();
    place(afterAtari, t, extension, nullptr);
    if (won(t, atari, extension, before))
      success = true;
    else if (budget >= 2)
      success = !fails(t, budget - 1, part, true);
    else
      limited_ = true;
    leave(part, extension);
    take(extension, o_);
  }
  leave(part, atari);
  take(atari, c_);
  return success;
}

// The point and its neighbours on the board.
void Reader::addSurroundings(PointSet& set, int p) const {
  set.add(p);
  for (const int n : scratch.neighbours[p])
    if (n >= 0) set.add(n);
}

// A part's stone goes on the board. The groups on it and next to it, which
// may have changed, are looked at by afterPlacing().
void Reader::enter(Part* part, const stone& s) {
  if (!part) return;
  part->line.add(index(s.x, s.y));
  part->written.add(index(s.x, s.y));
}

void Reader::leave(Part* part, const stone& s) {
  if (part) part->line.remove(index(s.x, s.y));
}

// The part chases its own groups and every group its stones have touched.
bool Reader::chases(const Part& part, const std::vector<int>& group) const {
  for (const int p : group) {
    if (part.initial.has(p) || part.line.has(p)) return true;
    for (const int n : scratch.neighbours[p])
      if (n >= 0 && part.line.has(n)) return true;
  }
  return false;
}

int Reader::groupAt(int x, int y, std::vector<int>& group, stone (&libs)[2]) const {
  scratch.prepare(b_);
  const int count = fill(b_, index(x, y));
  group.assign(scratch.members.begin(), scratch.members.end());
  for (std::size_t i = 0; i < 2 && i < scratch.liberties.size(); ++i) {
    const int p = scratch.liberties[i];
    libs[i] = stone(colour::liberty, p / b_.height() + 1, p % b_.height() + 1);
  }
  return count;
}

// Chases in parts of the board that never touch cannot change each other:
// where no group of either colour is in atari, the shortest chase from here
// is the shortest one that stays within a single part. So the defender's
// groups with two liberties are split into parts whose surroundings do not
// meet, each part is read alone, and afterwards it is checked that no part
// filled a point that another one looked at; parts that did are joined and
// read again. Without that the orders in which independent chases can be
// interleaved multiply. No answer when there is nothing to split.
std::optional<bool> Reader::splitFails(const std::int16_t* table, const InAtari& now, int budget,
                                       Part* part) {
  if (!now.none()) return std::nullopt;

  struct Target {
    std::vector<int> members;
    PointSet around;
    std::uint64_t key = 0;  // of its stones
  };
  std::vector<Target> targets;
  PointSet examined(points_);
  for (const int p : now.twoLiberties) {
    if (examined.has(p)) continue;
    const int x = p / b_.height() + 1, y = p % b_.height() + 1;
    Target t{{}, PointSet(points_)};
    stone libs[2];
    groupAt(x, y, t.members, libs);
    for (const int m : t.members) examined.add(m);
    if (part && !chases(*part, t.members)) continue;
    Key k;
    for (const int m : t.members) {
      addSurroundings(t.around, m);
      k ^= pointKey(m, o_);
    }
    t.key = k.high;
    targets.push_back(std::move(t));
  }
  if (targets.size() < 2) return std::nullopt;

  // Groups whose surroundings meet start in one part, and so do groups
  // whose chases have met before, elsewhere on this reading's lines.
  auto pairKey = [](std::uint64_t a, std::uint64_t b) {
    return mixed(std::min(a, b)) ^ std::max(a, b);
  };
  std::vector<int> partOf(targets.size());
  for (std::size_t i = 0; i < targets.size(); ++i) {
    partOf[i] = static_cast<int>(i);
    for (std::size_t j = 0; j < i; ++j)
      if (targets[i].around.meets(targets[j].around) ||
          reading_.memory->meeting.count(pairKey(targets[i].key, targets[j].key))) {
        const int from = partOf[i], to = partOf[j];
        for (int& p : partOf)
          if (p == from) p = to;
      }
  }

  struct Piece {
    std::vector<std::size_t> targets;
    std::unique_ptr<Part> part;
  };
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    auto found = std::find_if(pieces.begin(), pieces.end(), [&](const Piece& piece) {
      return partOf[piece.targets.front()] == partOf[i];
    });
    if (found == pieces.end())
      pieces.push_back({{i}, nullptr});
    else
      found->targets.push_back(i);
  }

  while (pieces.size() > 1) {
    for (Piece& piece : pieces) {
      if (piece.part) continue;
      piece.part = std::make_unique<Part>(points_);
      Key groups;
      for (const std::size_t t : piece.targets) {
        for (const int m : targets[t].members) {
          piece.part->initial.add(m);
          groups ^= pointKey(m, o_);
        }
        piece.part->read.merge(targets[t].around);
      }
      std::vector<SettledPart>& settled = reading_.memory->parts[groups.high ^ groups.low];
      const auto same = std::find_if(settled.begin(), settled.end(), [&](const SettledPart& s) {
        return s.failed >= budget && s.cells == cellsKey(s.read);
      });
      if (same != settled.end()) {
        piece.part->read = same->read;
        piece.part->written = same->written;
        limited_ = limited_ || same->failed != anyBudget;
        continue;
      }
      const bool outer = std::exchange(limited_, false);
      const bool failed = fails(table, budget, piece.part.get(), false);
      const bool limited = std::exchange(limited_, outer || limited_);
      if (stopped_) return true;
      if (!failed) return false;
      settled.push_back({cellsKey(piece.part->read), limited ? budget : anyBudget, piece.part->read,
                         piece.part->written});
    }
    bool joined = false;
    for (std::size_t i = 0; i < pieces.size() && !joined; ++i)
      for (std::size_t j = 0; j < pieces.size() && !joined; ++j)
        if (i != j && pieces[i].part->written.meets(pieces[j].part->read)) {
          const std::size_t keep = std::min(i, j), drop = std::max(i, j);
          for (const std::size_t a : pieces[keep].targets)
            for (const std::size_t b : pieces[drop].targets)
              reading_.memory->meeting.insert(pairKey(targets[a].key, targets[b].key));
          pieces[keep].targets.insert(pieces[keep].targets.end(), pieces[drop].targets.begin(),
                                      pieces[drop].targets.end());
          pieces[keep].part.reset();
          pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(drop));
          joined = true;
        }
    if (!joined) {
      if (part)
        for (const Piece& piece : pieces) {
          part->read.merge(piece.part->read);
          part->written.merge(piece.part->written);
        }
      return true;
    }
  }
  return std::nullopt;
}

}  // namespace

LadderReading::LadderReading(LadderMemo memo, long nodeBound)
    : remember(memo == LadderMemo::on),
      nodeBound(nodeBound),
      memory(std::make_unique<LadderMemory>()) {}
LadderReading::LadderReading(LadderReading&&) noexcept = default;
LadderReading& LadderReading::operator=(LadderReading&&) noexcept = default;
LadderReading::~LadderReading() = default;

// Splitting into parts settles independent chases at once, but a part is
// read with a memory of its own: where the chases keep meeting, it reads
// the same positions again and again, and the plain reading with the memory
// of whole positions is quicker; and where there is little to read, the
// split costs more than it saves. So the plain reading goes first; where it
// has not finished within its share of positions, it is dropped, keeping
// what it proved of whole positions, and the reading with parts goes on for
// a short share: where the parts stay apart, as with ladders from one
// centre towards the corners, it settles them within a few hundred
// positions, and where it does not, the parts keep meeting and the plain
// reading gets the rest of the bound.
struct Stage {
  bool split;
  long share;  // positions, counted from the start of the call
};

stone readLadder(board& b, const LibTable& table, std::uint8_t c, int full,
                 LadderReading& reading) {
  if (!reading.memory) reading.memory = std::make_unique<LadderMemory>();
  if (reading.abandoned) return stone(colour::empty);
  const int shortest = reading.shortest, depth = reading.depth;
  long limit = reading.nodes;
  scratch.prepare(b);
  std::vector<std::int16_t> counts(static_cast<std::size_t>(b.width() * b.height()));
  for (int p = 0; p < b.width() * b.height(); ++p) counts[p] = table.entries()[entryOf(b, p)];
  const Stage all[] = {{false, reading.plainFirst}, {true, reading.splitShare}, {false, 0}};
  // Without a first share of plain reading, the split comes first.
  const std::span<const Stage> stages = std::span(all).subspan(reading.plainFirst > 0 ? 0 : 1);
  for (const Stage& stage : stages) {
    const bool last =
        !reading.remember || stage.share == 0 || limit + stage.share >= reading.nodeBound;
    limit = last ? reading.nodeBound : limit + stage.share;
    Reader reader(b, c, full, reading, stage.split, limit);
    const stone move = reader.level(counts.data());
    if (!reader.stopped()) return move;
    reading.shortest = shortest;
    reading.depth = depth;
    if (last) break;
  }
  reading.abandoned = true;
  return stone(colour::empty);
}

LadderResult findLadderCapture(board& b, std::uint8_t c, int full, LadderMemo memo, long nodeBound,
                               LadderAllowance* shared) {
  const long bound = shared ? std::clamp(shared->left, 0L, nodeBound) : nodeBound;
  const LibTable table = libertyTable(b);
  LadderReading reading(memo, bound);  // nothing is kept from one reading to the next
  const stone move = readLadder(b, table, c, full, reading);
  if (shared) shared->left -= std::min(reading.nodes, bound);
  return {move, reading.shortest, reading.abandoned};
}
