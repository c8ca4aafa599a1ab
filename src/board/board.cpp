/*
 * Manages the memory behind boards and liberty tables and sets cells without applying any rule of
 * play. A board owns one block of width times height bytes: a copy gets a block of its own, while
 * a move hands the block over and leaves a 0 x 0 board behind. The operators that set stones write
 * through the header's indexing, so a coordinate below 1 changes no cell, while adding a stone
 * beyond the width or height enlarges the board.
 */
#include "board/board.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/allocation.h"

thread_local std::uint8_t edgecell = colour::edge;

// Takes the size from width_ and height_, so both must be set first; the new cells are
// uninitialised.
void board::allocate(const char* failureMessage) {
  cells_ = static_cast<std::uint8_t*>(
      checkedAllocate(static_cast<std::size_t>(width_) * height_, failureMessage));
}

board::board() : board(19, 19) {}

board::board(int width, int height)
    : width_(static_cast<std::int8_t>(width)), height_(static_cast<std::int8_t>(height)) {
  // Also catches sizes that wrapped in the cast: 128 becomes -128, then 0.
  if (width_ < 0) width_ = 0;
  if (height_ < 0) height_ = 0;
  allocate("memory allocation error (constructor)");
  std::memset(cells_, colour::empty, static_cast<std::size_t>(width_) * height_);
}

board::board(const board& other) : width_(other.width_), height_(other.height_) {
  allocate("memory allocation error (constructor)");
  std::memcpy(cells_, other.cells_, static_cast<std::size_t>(width_) * height_);
}

board::board(board&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      cells_(std::exchange(other.cells_, nullptr)) {}

board& board::operator=(const board& other) {
  if (this == &other) return *this;
  if (width_ != other.width_ || height_ != other.height_) {
    checkedRelease(cells_);
    // If allocate fails, FatalError runs the exit handlers, and the destructor of a static board
    // would free the old block again if the pointer were kept.
    cells_ = nullptr;
    width_ = other.width_;
    height_ = other.height_;
    allocate("memory allocation error (assignment)");
  }
  std::memcpy(cells_, other.cells_, static_cast<std::size_t>(width_) * height_);
  return *this;
}

board& board::operator=(board&& other) noexcept {
  if (this != &other) {
    checkedRelease(cells_);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    cells_ = std::exchange(other.cells_, nullptr);
  }
  return *this;
}

board::~board() { checkedRelease(cells_); }

bool operator==(const board& a, const board& b) {
  return a.width_ == b.width_ && a.height_ == b.height_ &&
         std::memcmp(a.cells_, b.cells_, static_cast<std::size_t>(a.width_) * a.height_) == 0;
}

board board::operator+(const stone& s) const {
  board result(std::max<int>(width_, s.x), std::max<int>(height_, s.y));
  // Copied by column because a new height moves the column starts: from height 9 to 10, column 2
  // starts at offset 10 instead of 9.
  for (int x = 1; x <= width_; ++x)
    std::memcpy(result.cells_ + (x - 1) * result.height_, cells_ + (x - 1) * height_, height_);
  result[s.x][s.y] = s.colour;
  return result;
}

board& board::operator+=(const stone& s) {
  if (s.x > width_ || s.y > height_)
    *this = *this + s;
  else
    (*this)[s.x][s.y] = s.colour;
  return *this;
}

board& board::operator-=(const stone& s) {
  (*this)[s.x][s.y] = colour::empty;
  return *this;
}

board& board::operator+=(const stones& list) {
  for (const stone& s : list) *this += s;
  return *this;
}

void board::clear(const stones& list) {
  for (const stone& s : list) (*this)[s.x][s.y] = colour::empty;
}

LibTable::LibTable(int width, int height)
    : width_(width),
      height_(height),
      entries_(static_cast<std::int16_t*>(checkedAllocate(sizeof(std::int16_t) * width * height,
                                                          "libboard: memory allocation error"))) {
  std::memset(entries_, 0, sizeof(std::int16_t) * width * height);
}

// The source keeps its width and height but has no entries, so at() must not be called on it.
LibTable::LibTable(LibTable&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      entries_(std::exchange(other.entries_, nullptr)) {}

LibTable::~LibTable() { checkedRelease(entries_); }
