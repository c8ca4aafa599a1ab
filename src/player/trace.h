#pragma once

#include <functional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <type_traits>

#include "board/stone.h"
#include "board/stones.h"

// The computer player's reasoning, one message per call, exactly the
// characters its writer inserted.

// black(C,5): colour word, column letter (no I), row number.
std::ostream& operator<<(std::ostream& os, const stone& s);
// { black(C,5) black(C,6) }, or { } for an empty list.
std::ostream& operator<<(std::ostream& os, const stones& list);

// Receives each message whole. The default writes it to standard error with
// a single write. Per thread, so games on separate threads trace apart.
using TraceSink = std::function<void(std::string_view message)>;
void setTraceSink(TraceSink sink);  // an empty function restores the default
TraceSink traceSink();              // this thread's; empty for the default
void sendTrace(std::string_view message);
bool traceEnabled();                // false while a sink discards everything
void setTraceEnabled(bool enabled); // off: messages are not even composed

// Board coordinates and cells are 8-bit integers; a stream would print them
// as characters, but every number in a message is decimal. char stays a
// character ('\t', '\n').
template <typename Piece>
decltype(auto) tracePiece(const Piece& piece) {
  if constexpr (std::is_same_v<Piece, signed char> || std::is_same_v<Piece, unsigned char>)
    return static_cast<int>(piece);
  else
    return (piece);
}

// Composes one message from its pieces and sends it.
template <typename... Pieces>
void trace(const Pieces&... pieces) {
  if (!traceEnabled()) return;
  std::ostringstream os;
  (os << ... << tracePiece(pieces));
  sendTrace(os.view());
}
