/*
 * Moves game records between SGF files and memory and reports failures either as facts or as a
 * German sentence. Saving hands writeSgf's text to replaceFileAtomically; loading goes through
 * readFile, parseSgf and, for a playable game, restoreGame, each running only after the one before
 * succeeded. The functions with a string error build on those with an SgfError and put its facts
 * into words with germanText.
 */
#include <cerrno>
#include <filesystem>
#include <string>

#include "language/translation.h"
#include "record/atomic_file.h"
#include "record/read_file.h"
#include "record/sgf.h"

namespace {

std::string displayName(const std::string& path) {
  // A path that ends in a separator has an empty filename: "games/" is shown whole, "games/a.sgf"
  // as "a.sgf".
  const std::string name = std::filesystem::path(path).filename().string();
  return name.empty() ? path : name;
}

}  // namespace

bool saveGameFile(const std::string& path, const game& g, SgfError& error,
                  const SgfWriteOptions& options) {
  if (const std::error_code failure = replaceFileAtomically(path, writeSgf(g, options))) {
    // This replaces the whole error, so action and file must be set after it.
    error = SgfError(SgfProblem::systemError, failure.value());
    error.action = SgfAction::save;
    error.file = displayName(path);
    return false;
  }
  return true;
}

bool saveGameFile(const std::string& path, const game& g, std::string& error,
                  const SgfWriteOptions& options) {
  SgfError e;
  if (saveGameFile(path, g, e, options)) return true;
  error = germanText(e);
  return false;
}

std::string openError(const std::string& path, const std::string& reason) {
  return withArguments(translate("Die Datei „%1“ kann nicht geöffnet werden: %2."),
                       {displayName(path), reason});
}

namespace {

bool readFile(const std::string& path, std::string& text, SgfError& error) {
  switch (const int code = readRegularFile(path, maxSgfFileSize, text)) {
    case 0: return true;
    case EINVAL: error = SgfError(SgfProblem::notRegularFile); return false;
    case EFBIG: error = SgfError(SgfProblem::tooLarge); return false;
    default: error = SgfError(SgfProblem::systemError, code); return false;
  }
}

}  // namespace

bool loadSgfRecord(const std::string& path, SgfRecord& out, SgfError& error) {
  std::string text;
  if (readFile(path, text, error) && parseSgf(text, out, error)) return true;
  error.action = SgfAction::open;
  error.file = displayName(path);
  return false;
}

bool loadSgfRecord(const std::string& path, SgfRecord& out, std::string& error) {
  SgfError e;
  if (loadSgfRecord(path, out, e)) return true;
  error = germanText(e);
  return false;
}

bool loadGameFile(const std::string& path, SgfGame& out, std::string& error,
                  const SgfReadOptions& options) {
  SgfRecord record;
  SgfError e;
  if (loadSgfRecord(path, record, e) && restoreGame(record, out, e, options)) return true;
  // If restoreGame failed, it assigned a fresh error without action and file, so they are set here
  // even though loadSgfRecord sets them for its own failures.
  e.action = SgfAction::open;
  e.file = displayName(path);
  error = germanText(e);
  return false;
}
