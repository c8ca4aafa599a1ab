/*
 * Stores stone records in one owned array and keeps their points distinct by searching the list
 * before each insertion. add and merge both end in insert, which grows the array through reserve.
 * Copies get an array of their own, while moves hand it over and leave the source empty.
 */
#include "board/stones.h"

#include <cstring>
#include <utility>

#include "base/allocation.h"

stones::stones(const stones& other) {
  if (other.count_ > 0) {
    reserve(other.count_, "memory allocation error (stones copy)");
    std::memcpy(items_, other.items_, sizeof(stone) * other.count_);
    count_ = other.count_;
  }
}

stones::stones(stones&& other) noexcept
    : items_(std::exchange(other.items_, nullptr)),
      count_(std::exchange(other.count_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

stones& stones::operator=(const stones& other) {
  if (this == &other) return *this;
  // A large enough buffer is kept, so copying a shorter list does not shrink the capacity.
  if (capacity_ < other.count_) {
    checkedRelease(items_);
    items_ = nullptr;
    count_ = 0;  // nothing left for reserve to carry over
    capacity_ = 0;
    reserve(other.count_, "memory allocation error (stones assignment)");
  }
  if (other.count_ > 0) std::memcpy(items_, other.items_, sizeof(stone) * other.count_);
  count_ = other.count_;
  return *this;
}

stones& stones::operator=(stones&& other) noexcept {
  if (this != &other) {
    checkedRelease(items_);
    items_ = std::exchange(other.items_, nullptr);
    count_ = std::exchange(other.count_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
  }
  return *this;
}

stones::~stones() { checkedRelease(items_); }

// capacity must be at least count_, because the held records are carried over before the old array
// is released.
void stones::reserve(int capacity, const char* failureMessage) {
  auto* grown = static_cast<stone*>(checkedAllocate(sizeof(stone) * capacity, failureMessage));
  if (count_ > 0) std::memcpy(grown, items_, sizeof(stone) * count_);
  checkedRelease(items_);
  items_ = grown;
  capacity_ = capacity;
}

int stones::contains(int x, int y) const {
  for (int i = 0; i < count_; ++i)
    if (items_[i].x == x && items_[i].y == y) return 1;
  return 0;
}

int stones::insert(int pos, const stone& s) {
  // A reference into this very list returns here, before reserve could free the record it refers
  // to.
  if (contains(s)) return 1;
  if (count_ == capacity_) reserve(capacity_ < 8 ? 8 : capacity_ * 2, "memory allocation error (newstones)");
  // The ranges overlap, hence memmove: with pos 1 and count 3, records 1 and 2 move to 2 and 3.
  std::memmove(items_ + pos + 1, items_ + pos, sizeof(stone) * (count_ - pos));
  items_[pos] = s;
  ++count_;
  return 1;
}

int stones::merge(const stones& other) {
  if (&other == this) return 1;  // every point is already present
  for (const stone& s : other) add(s);
  return 1;
}

stones stones::common(const stones& other) const {
  stones result;
  for (const stone& s : other)
    if (contains(s)) result.add(s);
  return result;
}

// Order, colour and flags count too, so lists with the same points can differ.
bool operator==(const stones& a, const stones& b) {
  if (a.count_ != b.count_) return false;
  for (int i = 0; i < a.count_; ++i)
    if (!(a.items_[i] == b.items_[i])) return false;
  return true;
}
