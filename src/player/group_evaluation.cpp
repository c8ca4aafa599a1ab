/*
 * Turns a board into the figures the move choice works from. assessGroups drives the pass: it
 * collects the connected groups of both colours, joins those that share liberties, rates each one,
 * sums their influence in one signed table and measures how far each can spread. The steps build
 * on each other: mergeGroups fills in the liberties that groupStatus reads, groupStatus sets the
 * status and territory that groupInfluence spreads from, and groupMovability needs the finished
 * table. The groups collections own their records through raw pointers, and the table owns its
 * array, so both are moved and not copied.
 */
#include "player/group_evaluation.h"

#include <cstring>
#include <utility>
#include <vector>

#include "base/allocation.h"
#include "board/neighbours.h"
#include "player/trace.h"

evalgroup::~evalgroup() = default;

groups::groups(groups&& other) noexcept
    : items_(std::exchange(other.items_, nullptr)),
      count_(std::exchange(other.count_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

groups& groups::operator=(groups&& other) noexcept {
  // Without this test a self-assignment would delete the records it is about to keep.
  if (this != &other) {
    destroyAll();
    items_ = std::exchange(other.items_, nullptr);
    count_ = std::exchange(other.count_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
  }
  return *this;
}

groups::~groups() { destroyAll(); }

// Leaves the collection empty but usable: with count and capacity both 0, the next addgroup
// allocates a new array.
void groups::destroyAll() {
  while (count_ > 0) delete items_[--count_];
  checkedRelease(items_);
  items_ = nullptr;
  capacity_ = 0;
}

// Grows the array through 8, 16, 32 and so on. Only the pointers are copied, so references to the
// records stay valid when it grows.
void groups::addgroup(evalgroup* g) {
  if (count_ == capacity_) {
    const int grown = capacity_ < 8 ? 8 : capacity_ * 2;
    auto* array = static_cast<evalgroup**>(
        checkedAllocate(sizeof(evalgroup*) * grown, "memory allocation error (groups::addgroup)"));
    // Before the first growth items_ is null, and memcpy must not be given a null source even for
    // zero bytes.
    if (count_ > 0) std::memcpy(array, items_, sizeof(evalgroup*) * count_);
    checkedRelease(items_);
    items_ = array;
    capacity_ = grown;
  }
  items_[count_++] = g;
}

bool groups::contains(int x, int y) const {
  for (int i = 0; i < count_; ++i)
    if (items_[i]->contains(x, y)) return true;
  return false;
}

void groups::removeAt(int i) {
  delete items_[i];
  // The ranges overlap, which rules out memcpy. For the last record the length is 0.
  std::memmove(items_ + i, items_ + i + 1, sizeof(evalgroup*) * (count_ - i - 1));
  --count_;
}

InfluenceTable::InfluenceTable(int width, int height)
    : width_(width),
      height_(height),
      entries_(static_cast<std::int16_t*>(checkedAllocate(sizeof(std::int16_t) * width * height,
                                                          "evalGroups: memory allocation error"))) {
  // add() accumulates, so every point has to start at 0.
  std::memset(entries_, 0, sizeof(std::int16_t) * width * height);
}

InfluenceTable::InfluenceTable(InfluenceTable&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      entries_(std::exchange(other.entries_, nullptr)) {}

InfluenceTable& InfluenceTable::operator=(InfluenceTable&& other) noexcept {
  if (this != &other) {
    checkedRelease(entries_);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    entries_ = std::exchange(other.entries_, nullptr);
  }
  return *this;
}

InfluenceTable::~InfluenceTable() { checkedRelease(entries_); }

void InfluenceTable::add(int x, int y, int value) {
  // Coordinates start at 1 and rows follow each other: at width 9, point (3, 2) is entry 1 * 9 + 2
  // = 11.
  std::int16_t& entry = entries_[(y - 1) * width_ + (x - 1)];
  // The sum is kept in 16 bits on purpose: callers see the wrapped value.
  entry = static_cast<std::int16_t>(entry + value);
}

Assessment assessGroups(const board& b, std::uint8_t c) {
  const std::uint8_t o = opponent(c);
  groups own, opp;
  for (int x = 1; x <= b.width(); ++x)
    for (int y = 1; y <= b.height(); ++y) {
      const std::uint8_t cell = b.at(x, y);
      if (cell == c && !own.contains(x, y))
        own.addgroup(new evalgroup(b.group(x, y)));
      else if (cell == o && !opp.contains(x, y))
        opp.addgroup(new evalgroup(b.group(x, y)));
    }

  // Merging comes first because it sets libs, which groupStatus reads, and because a joined group
  // is rated as one.
  mergeGroups(b, own);
  mergeGroups(b, opp);
  for (int i = 0; i < own.count(); ++i) own[i].status = groupStatus(b, own[i], c);
  for (int i = 0; i < opp.count(); ++i) opp[i].status = groupStatus(b, opp[i], o);

  InfluenceTable table(b.width(), b.height());
  for (int i = 0; i < own.count(); ++i)
    if (own[i].status > 0) groupInfluence(b, table, own[i], +1);
  for (int i = 0; i < opp.count(); ++i)
    if (opp[i].status > 0) groupInfluence(b, table, opp[i], -1);
  // Waits until both colours are in the table, since movability depends on the balance of the two.
  // Groups of status 0 spread nothing but are still measured here.
  for (int i = 0; i < own.count(); ++i) groupMovability(b, table, own[i], +1);
  for (int i = 0; i < opp.count(); ++i) groupMovability(b, table, opp[i], -1);

  return Assessment{std::move(own), std::move(opp), std::move(table)};
}

void mergeGroups(const board& b, groups& collection) {
  for (int a = 0; a < collection.count(); ++a) {
    // Every record before a got its libs on an earlier round, so both sides of the comparison
    // below are filled in.
    collection[a].libs = b.liberties(collection[a]);
    // A merge removes the earlier record k, so record a moves down a slot
    // and the record that slid into slot k is compared next.
    for (int k = 0; k < a;) {
      evalgroup& grown = collection[a];
      const evalgroup& other = collection[k];
      if (grown.libs.common(other.libs).count() >= 2) {
        grown.merge(other);
        grown.libs.merge(other.libs);
        // Comes last because other refers to the record destroyed here. grown stays valid, as only
        // pointers shift.
        collection.removeAt(k);
        --a;
      } else {
        ++k;
      }
    }
  }
}

// Floods each empty region next to the group and counts it as territory if no opponent stone
// borders it. With fewer than two liberties it returns 0 at once and leaves g.territory as it was.
int groupStatus(const board& b, evalgroup& g, std::uint8_t colour) {
  const int libs = g.libs.count();
  if (libs < 2) return 0;
  const std::uint8_t h = opponent(colour);
  // Each empty region is flooded once with a visited map, in the order the
  // board's own group() gives, instead of by list scans: on an open board
  // the region is most of the board and list scans made this quadratic.
  const int width = b.width();
  std::vector<char> seen(static_cast<std::size_t>(width) * b.height(), 0);
  auto index = [width](int x, int y) {
    return static_cast<std::size_t>((y - 1) * width + (x - 1));
  };
  std::vector<stone> region;
  stones territory;
  for (const stone& lib : g.libs) {
    // A liberty already seen lies in a region that an earlier liberty flooded and judged.
    if (!b.onBoard(lib.x, lib.y) || seen[index(lib.x, lib.y)]) continue;
    region.assign(1, stone(colour::empty, lib.x, lib.y));
    seen[index(lib.x, lib.y)] = 1;
    bool touchesOpponent = false;
    // The region is its own queue and grows during the loop, hence the index and the copy of p.
    for (std::size_t i = 0; i < region.size(); ++i) {
      const stone p = region[i];
      for (const auto [dx, dy] : neighbourOffsets) {
        const int nx = p.x + dx, ny = p.y + dy;
        const std::uint8_t cell = b.at(nx, ny);
        // The flood goes on after this. Stopping early would leave part of the region unseen, and
        // a later liberty there could pass that part off as territory.
        if (cell == h) touchesOpponent = true;
        // The test for empty comes before index(), because a neighbour may lie off the board and
        // have no entry in seen.
        if (cell == colour::empty && !seen[index(nx, ny)]) {
          seen[index(nx, ny)] = 1;
          region.push_back(stone(colour::empty, nx, ny));
        }
      }
    }
    if (!touchesOpponent)
      for (const stone& p : region) territory.add(p);
  }
  g.territory = territory;
  // Two points of territory give the full 100. Otherwise liberties decide, in integer division: 2
  // give 25, 3 give 50, 4 give 63.
  return territory.count() >= 2 ? 100 : 100 - 150 / libs;
}

// Starts from the liberties outside the group's territory. Territory is made of whole empty
// regions, so the rings around that front cannot enter it either.
int groupInfluence(const board& b, InfluenceTable& table, const evalgroup& g, int sign) {
  stones front;
  for (const stone& lib : g.libs)
    if (!g.territory.contains(lib)) front.add(lib);

  for (const stone& p : front) table.add(p.x, p.y, g.status * sign);
  int total = g.status * front.count();
  // Each ring gets a quarter of the value before it, down to 5 at the least: status 100 spreads 25
  // and then 6, status 50 spreads one ring of 12.
  for (int v = g.status / 4; v > 4; v /= 4) {
    const stones ring = emptyRing(b, front);
    for (const stone& p : ring) table.add(p.x, p.y, v * sign);
    total += v * ring.count();
    // Taking the ring into the front makes the next ring lie outside it instead of turning back
    // inwards.
    front.merge(ring);
  }

  trace("group with ", g[0], " has ", g.libs.count(), " liberties, ", "status = ", g.status,
        ", territory = ", g.territory.count(), ", influence = ", total, "\n");
  return total;
}

// Flood fill from the liberties where the group's own side dominates, through empty neighbours
// where it does too. Points with a balance of 0 block it just as the other side's points do.
int groupMovability(const board& b, const InfluenceTable& table, evalgroup& g, int sign) {
  stones area;
  for (const stone& lib : g.libs)
    if (table.at(lib.x, lib.y) * sign > 0) area.add(lib);
  // area grows while it is walked, so count() is read again each time and the loop ends when no
  // new point turns up.
  for (int k = 0; k < area.count(); ++k) {
    const stone p = area[k];
    for (const auto [dx, dy] : neighbourOffsets) {
      const int nx = p.x + dx, ny = p.y + dy;
      if (b.at(nx, ny) == colour::empty && table.at(nx, ny) * sign > 0 && !area.contains(nx, ny))
        area.add(stone(colour::empty, nx, ny));
    }
  }

  trace("movability of ", static_cast<const stones&>(g), " is ", area.count(), "\n");
  g.area = area;
  return area.count();
}

stones emptyRing(const board& b, const stones& list) {
  stones ring;
  for (const stone& p : list)
    for (const auto [dx, dy] : neighbourOffsets) {
      const int nx = p.x + dx, ny = p.y + dy;
      // Occupied points are left out, so influence flows around stones and not through them.
      if (b.at(nx, ny) == colour::empty && !list.contains(nx, ny))
        ring.add(stone(colour::empty, nx, ny));
    }
  return ring;
}
