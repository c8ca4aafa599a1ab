/*
 * Delivers trace messages to a sink, or to standard error when none is set, and prints stones and
 * lists. trace() tests the enabled flag and composes the text; sendTrace does not look at the flag
 * again. Sink and flag are thread-local, so a new thread starts with tracing on and no sink.
 */
#include "player/trace.h"

#include <unistd.h>

#include <cerrno>

namespace {
thread_local TraceSink currentSink;
thread_local bool enabled = true;

void writeToStandardError(std::string_view message) {
  // One write per message, so that messages are never merged or split by
  // buffering; errno is kept because the fatal error report reads it.
  const int saved = errno;
  const char* data = message.data();
  std::size_t left = message.size();
  while (left > 0) {
    const ssize_t written = ::write(STDERR_FILENO, data, left);
    if (written < 0 && errno == EINTR) continue;
    // Any other error drops the rest of the message, while a short write goes round again for what
    // is left.
    if (written <= 0) break;
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  errno = saved;
}

const char* colourWord(std::uint8_t colour) {
  switch (colour) {
    case colour::black: return "black";
    case colour::white: return "white";
    case colour::empty: return "empty";
    case colour::edge: return "edge";
    default: return "any";
  }
}
}  // namespace

std::ostream& operator<<(std::ostream& os, const stone& s) {
  static constexpr std::string_view letters = "-ABCDEFGHJKLMNOPQRSTUVWXYZ";
  os << colourWord(s.colour) << '(';
  if (s.x >= 0 && s.x < static_cast<int>(letters.size()))
    os << letters[s.x];
  else
    os << '?';
  return os << ',' << static_cast<int>(s.y) << ')';
}

std::ostream& operator<<(std::ostream& os, const stones& list) {
  os << '{';
  for (const stone& s : list) os << ' ' << s;
  return os << " }";
}

void setTraceSink(TraceSink sink) { currentSink = std::move(sink); }
TraceSink traceSink() { return currentSink; }

void sendTrace(std::string_view message) {
  if (currentSink)
    currentSink(message);
  else
    writeToStandardError(message);
}

bool traceEnabled() { return enabled; }
void setTraceEnabled(bool on) { enabled = on; }
