#pragma once

#include "board/stone.h"

// An ordered list of stone records with no two records on the same point when
// built through add, insert and merge (colour and flags play no part in that).
// Records keep their insertion order.
class stones {
 public:
  stones() = default;
  stones(const stones& other);
  stones(stones&& other) noexcept;
  stones& operator=(const stones& other);
  stones& operator=(stones&& other) noexcept;
  ~stones();

  int count() const { return count_; }
  bool isEmpty() const { return count_ == 0; }
  const stone* items() const { return items_; }
  const stone& operator[](int i) const { return items_[i]; }
  const stone* begin() const { return items_; }
  const stone* end() const { return items_ + count_; }

  int contains(int x, int y) const;
  int contains(const stone& s) const { return contains(s.x, s.y); }

  // Puts s before position pos (0..count) unless its point is present; 1 always.
  int insert(int pos, const stone& s);
  int add(const stone& s) { return insert(count_, s); }
  int merge(const stones& other);
  // The records of other whose points this list holds, in other's order.
  stones common(const stones& other) const;

  void clear() { count_ = 0; }

  friend bool operator==(const stones& a, const stones& b);

 private:
  void reserve(int capacity, const char* failureMessage);

  stone* items_ = nullptr;
  int count_ = 0;
  int capacity_ = 0;
};
