#pragma once

#include <cstdint>

#include "board/stone.h"
#include "board/stones.h"

// Every access to a point outside a board yields this byte, after storing
// edge into it: reads outside give edge, writes outside change no board.
// One per thread, so that games on separate threads do not share it.
extern thread_local std::uint8_t edgecell;

// What indexing a board by x yields; indexing it by y yields the cell.
struct column {
  std::int8_t length;     // the board's height, or 0 outside 1..width
  std::uint8_t* cells;    // first cell of the column, or null outside

  std::uint8_t& operator[](int y) const {
    if (y < 1 || y > length) {
      edgecell = colour::edge;
      return edgecell;
    }
    return cells[y - 1];
  }
};

class LibTable;

// The largest board side of any game: SGF files, and so the window, go up
// to 25 x 25. Tables indexed by point (the search's Zobrist keys, the
// ladder's keys) are sized for it.
inline constexpr int maxBoardSide = 25;
// The largest side kavanto-gtp plays (boardsize, loadsgf): 19 x 19, as it
// always has, since the computer player's evaluation was made for at most
// 19 x 19; GTP itself names points up to 25 x 25.
inline constexpr int maxGtpBoardSide = 19;
static_assert(maxGtpBoardSide <= maxBoardSide);

// A width x height grid of colour values with 1-based coordinates, stored
// column after column. A value: copies never share cells.
class board {
 public:
  board();  // 19 x 19
  board(int width, int height);
  board(const board& other);
  board(board&& other) noexcept;
  board& operator=(const board& other);
  board& operator=(board&& other) noexcept;
  ~board();

  int width() const { return width_; }
  int height() const { return height_; }

  column operator[](int x) const {
    if (x < 1 || x > width_) return column{0, nullptr};
    return column{height_, cells_ + (x - 1) * height_};
  }
  std::uint8_t at(int x, int y) const { return (*this)[x][y]; }
  bool onBoard(int x, int y) const { return x >= 1 && x <= width_ && y >= 1 && y <= height_; }
  const std::uint8_t* cells() const { return cells_; }

  friend bool operator==(const board& a, const board& b);

  // Sets cells only: no capture, no legality test.
  board operator+(const stone& s) const;  // grows to hold s
  board& operator+=(const stone& s);
  board& operator-=(const stone& s);      // empties the point, whatever it holds
  board& operator+=(const stones& list);
  void clear(const stones& list);

  // Groups and liberties; every neighbour scan visits (x+1,y), (x,y+1),
  // (x-1,y), (x,y-1) in that order (neighbourOffsets, board/neighbours.h).

  // The connected region of the point's colour, start point first, then in
  // breadth-first order. Empty for a point outside the board.
  stones group(int x, int y) const;
  stones group(const stone& s) const { return group(s.x, s.y); }
  // Empty points next to any record, each once, coloured liberty.
  stones liberties(const stones& list) const;
  // Points of `colour` next to any record and not in the list.
  stones neighbours(const stones& list, std::uint8_t colour) const;
  // Liberty count of the group on every point, 0 on empty points.
  LibTable libboard() const;
  // This board after s is played with captures, then suicide, removed; the
  // removed stones (captured groups in neighbour order, then the mover's own)
  // go to `captured` when given. An occupied or outside point gives a copy.
  board place(const stone& s, stones* captured = nullptr) const;

 private:
  void allocate(const char* failureMessage);

  std::int8_t width_ = 0;
  std::int8_t height_ = 0;
  std::uint8_t* cells_ = nullptr;
};

// Liberty counts per point, stored row after row: (x, y) at (y-1)*width+(x-1).
class LibTable {
 public:
  LibTable(int width, int height);
  LibTable(const LibTable&) = delete;
  LibTable& operator=(const LibTable&) = delete;
  LibTable(LibTable&& other) noexcept;
  ~LibTable();

  int width() const { return width_; }
  int height() const { return height_; }
  std::int16_t* entries() { return entries_; }
  const std::int16_t* entries() const { return entries_; }
  std::int16_t at(int x, int y) const { return entries_[(y - 1) * width_ + (x - 1)]; }
  std::int16_t& at(int x, int y) { return entries_[(y - 1) * width_ + (x - 1)]; }

 private:
  int width_;
  int height_;
  std::int16_t* entries_;
};
