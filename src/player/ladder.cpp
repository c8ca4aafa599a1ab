// The ladder reader, level by level. Convention: the board's (x, y), 1-based,
// for stones; cell index (x-1)*height + (y-1) for tables and sets.
#include "player/ladder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "player/ladder_reader.h"

namespace ladder {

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

namespace {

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

}  // namespace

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
    stone libs[2];
    if (groupAt(p, group, libs) != 2) continue;  // only a table out of step with b
    for (const int m : group) examined.add(m);

    for (int k = 0; k < 2 && (full_ || result.nopoint()) && !stopped_; ++k) {
      const stone atari = libs[k];
      const stone extension = libs[1 - k];
      put(atari, c_);
      std::int16_t* const afterAtari = frame.afterAtari.data();
      afterPlacing<false>(scratch_, b_, table, afterAtari, cellOf(atari), nothingCounted, &group);
      // The attacker never plays into atari, nor leaves the defender a capture.
      if (!refused(afterAtari, atari, now)) {
        put(extension, o_);
        std::int16_t* const t = frame.after.data();
        afterPlacing<false>(scratch_, b_, afterAtari, t, cellOf(extension), nothingCounted);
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
    stone libs[2];
    const int count = groupAt(p, group, libs);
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
  if (afterAtari[cellOf(atari)] <= 1) return true;
  for (const int p : before.attacker)
    if (afterAtari[p] == 1) return true;
  return false;
}

bool Reader::won(const std::int16_t* t, const stone& atari, const stone& extension,
                 const InAtari& before) const {
  if (t[cellOf(extension)] <= 1) return true;
  for (const int p : before.defender)
    if (t[p] == 1) return true;
  for (const int n : scratch_.neighbours[cellOf(atari)])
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
    for (const Points* points : {&scratch_.members, &scratch_.liberties, &scratch_.border})
      for (const int p : *points) part->read.add(p);
  };
  // The chased group, next to the atari; filled already.
  auto place = [&](const std::int16_t* before, std::int16_t* after, const stone& s,
                   const std::vector<int>* next) {
    if (part)
      afterPlacing<true>(scratch_, b_, before, after, cellOf(s), look);
    else
      afterPlacing<false>(scratch_, b_, before, after, cellOf(s), nothingCounted, next);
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

}  // namespace ladder

using ladder::Reader;

namespace {
// Each thread's scratch for the fills of its readings.
thread_local ladder::Scratch scratch;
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
namespace {
struct Stage {
  bool split;
  long share;  // positions, counted from the start of the call
};
}  // namespace

stone readLadder(board& b, const LibTable& table, std::uint8_t c, int full,
                 LadderReading& reading) {
  if (!reading.memory) reading.memory = std::make_unique<LadderMemory>();
  if (reading.abandoned) return stone(colour::empty);
  const int shortest = reading.shortest, depth = reading.depth;
  long limit = reading.nodes;
  scratch.prepare(b);
  std::vector<std::int16_t> counts(static_cast<std::size_t>(b.width() * b.height()));
  for (int p = 0; p < b.width() * b.height(); ++p)
    counts[p] = table.entries()[ladder::libTableEntryOfCell(b, p)];
  const Stage all[] = {{false, reading.plainFirst}, {true, reading.splitShare}, {false, 0}};
  // Without a first share of plain reading, the split comes first.
  const std::span<const Stage> stages = std::span(all).subspan(reading.plainFirst > 0 ? 0 : 1);
  for (const Stage& stage : stages) {
    const bool last =
        !reading.remember || stage.share == 0 || limit + stage.share >= reading.nodeBound;
    limit = last ? reading.nodeBound : limit + stage.share;
    Reader reader(b, c, full, reading, stage.split, limit, scratch);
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
  const LibTable table = ladder::libertyTable(scratch, b);
  LadderReading reading(memo, bound);  // nothing is kept from one reading to the next
  const stone move = readLadder(b, table, c, full, reading);
  if (shared) shared->left -= std::min(reading.nodes, bound);
  return {move, reading.shortest, reading.abandoned};
}
