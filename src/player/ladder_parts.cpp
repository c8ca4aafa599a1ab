// The ladder's independent parts: the split of a position into them.
// Convention: points by cell index (x-1)*height + (y-1).
#include "player/ladder_parts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "player/ladder_reader.h"

namespace ladder {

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
    Target t{{}, PointSet(points_)};
    stone libs[2];
    groupAt(p, t.members, libs);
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
    return splitmix64(std::min(a, b)) ^ std::max(a, b);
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

}  // namespace ladder
