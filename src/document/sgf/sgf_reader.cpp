/*
 * Restores a game from SGF text in a single pass. Parser walks the text, checks its tree structure
 * and hands each node of the main line to Restorer, which collects setup stones on a board until
 * the first move, matches them with a start position and then plays the moves through game::play.
 * Both stop at the first error and describe it in `error`. Restorer::finish has to come last,
 * because it moves the record out; readSgf fills the caller's result only when parsing and
 * finishing have both succeeded.
 */
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sgf.h"
#include "sgf_points.h"

namespace {

struct Property {
  std::string id;  // upper-case letters only: old files may write "AddBlack" for AB
  // Views into the text being parsed, with escapes left as written, so a Property must not outlive
  // that text.
  std::vector<std::string_view> values;
};

struct Node {
  std::vector<Property> properties;

  // The pointer holds only until the node's properties change; Parser clears and refills one Node
  // for the whole text.
  const Property* find(std::string_view id) const {
    for (const Property& p : properties)
      if (p.id == id) return &p;
    return nullptr;
  }
};

std::string colourName(std::uint8_t colour) { return colour == white ? "Weiß" : "Schwarz"; }

std::string moveName(int number, std::uint8_t colour, int x, int y) {
  std::string name = "Zug " + std::to_string(number) + " (" + colourName(colour);
  if (x < 1) return name + " passt)";
  return name + " auf Spalte " + std::to_string(x) + ", Reihe " + std::to_string(y) + ")";
}

// The whole text apart from outer blanks must be one decimal number: " 19 " gives 19, while "19x",
// "+19" and "" give nothing. A number too large for an int is refused through ec.
std::optional<int> number(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Builds the game node by node along the main line, so that nothing but the
// record itself grows with the file.
class Restorer {
 public:
  explicit Restorer(const SgfReadOptions& options) : options_(options) {}

  // The properties take effect in this fixed order, whatever their order in the text. The root
  // data fixes the board size that points are checked against, setup must be complete before a
  // move closes it, and PL is compared with the side to move before this node's own move changes
  // it.
  bool node(const Node& n, std::string& error) {
    if (!rootDone_) {
      rootDone_ = true;
      if (!root(n, error)) return false;
    }
    // A point named in several lists of one node ends as the last list here leaves it: AB[aa]
    // together with AE[aa] gives an empty point.
    for (const char* id : {"AB", "AW", "AE"}) {
      const Property* p = n.find(id);
      if (!p) continue;
      // Once the record exists, stones may only arrive through game::play; put down directly they
      // would be missing from the history and the repetition rule.
      if (record_) {
        error = "die Stellung wird mitten in der Partie verändert (" + std::string(id) + ")";
        return false;
      }
      const std::uint8_t colour = id[1] == 'B' ? black : id[1] == 'W' ? white : empty;
      if (!addSetup(*p, colour, error)) return false;
    }
    if (const Property* pl = n.find("PL")) {
      if (pl->values.size() != 1 || (pl->values[0] != "B" && pl->values[0] != "W")) {
        error = "ungültige Angabe des Spielers am Zug (PL)";
        return false;
      }
      const std::uint8_t colour = pl->values[0] == "B" ? black : white;
      // During play PL can only confirm the side to move. Before play it is just stored, and
      // beginPlay checks it against the setup.
      if (record_ && colour != record_->toMove()) {
        error = "nach Zug " + std::to_string(moveNumber_) + " soll " + colourName(colour) +
                " am Zug sein, es ist aber " + colourName(record_->toMove()) + " am Zug";
        return false;
      }
      playerToMove_ = colour;
    }
    const Property* b = n.find("B");
    const Property* w = n.find("W");
    if (b && w) {
      error = "Zug " + std::to_string(moveNumber_ + 1) + " hat zwei Farben";
      return false;
    }
    if (b || w) return move(b ? *b : *w, b ? black : white, error);
    return true;
  }

  bool finish(SgfGame& out, std::string& error) {
    if (!rootDone_) {
      error = "keine SGF-Datei";
      return false;
    }
    // Without a single move nothing has started play yet, so the setup is matched here. The empty
    // colour says that no first move hints at the side to move.
    if (!record_ && !beginPlay(empty, error)) return false;
    out.record = std::move(record_);
    out.startPos = startPos_;
    out.over = over_;
    out.winner = winner_;
    out.captured = std::move(captured_);
    return true;
  }

 private:
  bool root(const Node& n, std::string& error) {
    if (const Property* gm = n.find("GM")) {
      const std::optional<int> value = gm->values.size() == 1 ? number(gm->values[0]) : std::nullopt;
      // An empty optional also differs from 1, so an unreadable number or more than one value
      // fails the same test. A file without GM is accepted.
      if (value != 1) {
        error = "die Datei enthält kein Go-Spiel (GM[" + std::string(gm->values.empty() ? "" : gm->values[0]) + "])";
        return false;
      }
    }
    if (const Property* ff = n.find("FF")) {
      const std::optional<int> value = ff->values.size() == 1 ? number(ff->values[0]) : std::nullopt;
      if (!value || *value < 1 || *value > 4) {
        error = "unbekannte SGF-Fassung (FF[" + std::string(ff->values.empty() ? "" : ff->values[0]) + "])";
        return false;
      }
    }
    width_ = height_ = 19;  // SGF's default for Go
    if (const Property* sz = n.find("SZ")) {
      std::string_view text = sz->values.size() == 1 ? sz->values[0] : std::string_view();
      // Without a colon, substr(0, npos) is the whole text and serves for both sides: "19" gives
      // 19 by 19, "13:9" gives width 13 and height 9. More than one SZ value leaves the text
      // empty, which number refuses.
      const std::size_t colon = text.find(':');
      const std::optional<int> w = number(text.substr(0, colon));
      const std::optional<int> h = colon == std::string_view::npos ? w : number(text.substr(colon + 1));
      if (!w || !h) {
        error = "ungültige Brettgröße (SZ[" + std::string(text) + "])";
        return false;
      }
      if (*w < 1 || *w > maxSgfBoardSize || *h < 1 || *h > maxSgfBoardSize) {
        error = "die Brettgröße " + std::to_string(*w) + "×" + std::to_string(*h) +
                " wird nicht unterstützt (höchstens " + std::to_string(maxSgfBoardSize) + "×" +
                std::to_string(maxSgfBoardSize) + ")";
        return false;
      }
      width_ = *w;
      height_ = *h;
    }
    // Setup stones index this board with points that were checked against width_ and height_, so
    // it must have the file's size before the first list is read.
    setup_ = board(width_, height_);
    return true;
  }

  // A point on this board, or none.
  bool point(std::string_view value, int& x, int& y) const {
    // x and y stay unset when the length is wrong, so callers must test the result before using
    // them.
    if (value.size() != 2) return false;
    x = sgfCoordinate(value[0]);
    y = sgfCoordinate(value[1]);
    return x >= 1 && x <= width_ && y >= 1 && y <= height_;
  }

  bool addSetup(const Property& p, std::uint8_t colour, std::string& error) {
    for (std::string_view value : p.values) {
      // FF[4] lets a list name a rectangle by two corners, "aa:cc".
      const std::size_t colon = value.find(':');
      int x1, y1, x2, y2;
      bool ok = point(value.substr(0, colon), x1, y1);
      if (colon == std::string_view::npos) {
        x2 = x1;
        y2 = y1;
      } else {
        // A bad first corner skips the second and leaves x2 and y2 unset; the test below returns
        // before they are used.
        ok = ok && point(value.substr(colon + 1), x2, y2);
      }
      if (!ok) {
        error = "ungültiger Punkt in der Aufstellung (" + p.id + "[" + std::string(value) + "])";
        return false;
      }
      // The corners may come in either order: "cc:aa" covers the same 3 × 3 points as "aa:cc".
      for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) setup_[x][y] = colour;
    }
    return true;
  }

  // Recognises the setup and plays it, so the record opens as the document's
  // NewGame opens it.
  bool beginPlay(std::uint8_t firstColour, std::string& error) {
    bool anyStone = false;
    for (int x = 1; x <= width_ && !anyStone; ++x)
      for (int y = 1; y <= height_ && !anyStone; ++y) anyStone = setup_.at(x, y) != empty;
    startPos_ = 0;
    if (anyStone) {
      // The loop ends at the first picture that matches, so a match at 2 has to choose between 2
      // and 3 itself. PL decides when it was given, else the colour of the first move; with
      // neither, the result is 3.
      for (int pos : {1, 2, 3}) {
        const StartPosition start = startPosition(pos);
        if (width_ != start.size || height_ != start.size) continue;
        board picture(start.size, start.size);
        for (const stone& s : start.setup) picture += s;
        if (!(picture == setup_)) continue;
        // Positions 2 and 3 share their picture and differ in who moves next.
        if (pos == 1)
          startPos_ = 1;
        else
          startPos_ = playerToMove_ == white || (playerToMove_ == empty && firstColour == white) ? 2 : 3;
        break;
      }
      if (startPos_ == 0) {
        error = "die Aufstellung ist keine der drei Startstellungen";
        return false;
      }
    }
    // For 0 this returns the data of position 1, which is why both uses below test startPos_
    // first.
    const StartPosition start = startPosition(startPos_);
    auto g = std::make_unique<game>(width_, height_, startPos_ == 0 ? 0 : start.handicap);
    // The setup stones are played as ordinary moves, so they open the history, where
    // recognizeStartPosition looks for them. moveNumber_ does not count them.
    if (startPos_ != 0)
      for (const stone& s : start.setup) g->play(s);
    // Compared only now, because toMove names the side that follows the setup only after its
    // stones have been played.
    if (playerToMove_ != empty && playerToMove_ != g->toMove()) {
      error = "die Angabe PL[" + std::string(playerToMove_ == black ? "B" : "W") + "] passt nicht zur Aufstellung";
      return false;
    }
    // Set only after every check has passed: a non-null record_ is the sign that play has begun
    // and setup is closed.
    record_ = std::move(g);
    return true;
  }

  bool move(const Property& p, std::uint8_t colour, std::string& error) {
    if (!record_ && !beginPlay(colour, error)) return false;
    // Counts the moves and passes of the file from 1, without setup stones; this is the number
    // that error messages name.
    const int number = ++moveNumber_;
    if (number > maxSgfMoves) {
      error = "die Datei enthält zu viele Züge (höchstens " + std::to_string(maxSgfMoves) + ")";
      return false;
    }
    // More than one value comes from a list such as B[aa][bb] or from a repeated B[aa]B[bb], which
    // Parser merges.
    if (p.values.size() != 1) {
      error = "Zug " + std::to_string(number) + " hat nicht genau einen Wert";
      return false;
    }
    const std::string_view value = p.values[0];
    // Both stay 0 for a pass, which moveName reports as "passt". On a board with a side above 19,
    // "tt" is no pass but the point in column 20, row 20.
    int x = 0, y = 0;
    // FF[3] wrote a pass as "tt" on boards up to 19 x 19.
    const bool pass = value.empty() || (value == "tt" && width_ <= 19 && height_ <= 19);
    if (!pass && !point(value, x, y)) {
      error = "Zug " + std::to_string(number) + " (" + p.id + "[" + std::string(value) + "]) liegt nicht auf dem Brett";
      return false;
    }
    // Nothing may follow a capture. After two passes, which leave winner_ empty, further passes
    // are still accepted, but no stone.
    if (over_ && (winner_ != empty || !pass)) {
      error = moveName(number, colour, x, y) + " folgt auf das Spielende";
      return false;
    }
    if (colour != record_->toMove()) {
      error = moveName(number, colour, x, y) + ": " + colourName(colour) + " ist nicht am Zug";
      return false;
    }
    if (pass) {
      // Has to be read before play appends this pass and becomes the last move itself. The count
      // is tested first because back() needs a move to exist.
      const bool afterPass = record_->nmoves() > 0 && record_->moves().back().x < 1;
      record_->play(options_.colouredPasses ? stone(colour) : stone(empty));
      if (afterPass) over_ = true;
      return true;
    }
    // An occupied point is sorted out first, so that a refusal by play below can be reported as a
    // repeated position.
    if (record_->current().at(x, y) != empty) {
      error = moveName(number, colour, x, y) + " ist nicht erlaubt, der Punkt ist besetzt";
      return false;
    }
    stones removed;
    if (!record_->play(stone(colour, x, y), &removed)) {
      error = moveName(number, colour, x, y) + " ist nicht erlaubt, die Stellung gab es schon";
      return false;
    }
    if (!removed.isEmpty()) {
      over_ = true;
      winner_ = colour;
      captured_ = std::move(removed);
    }
    return true;
  }

  // A reference, so the options must live as long as the Restorer, as the parameter of readSgf
  // does.
  const SgfReadOptions& options_;
  bool rootDone_ = false;
  int width_ = 19;
  int height_ = 19;
  board setup_;
  std::uint8_t playerToMove_ = empty;  // from PL, empty when not given
  std::unique_ptr<game> record_;       // made when the first move arrives
  int startPos_ = 0;
  int moveNumber_ = 0;
  bool over_ = false;
  std::uint8_t winner_ = empty;
  stones captured_;
};

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  // Hands every node of the first game's main line to the restorer, in order.
  bool run(Restorer& restorer, std::string& error) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    skipBlanks();
    if (at() != '(') return fail(error, "keine SGF-Datei");
    ++pos_;
    skipBlanks();
    if (at() != ';') return fail(error, "keine SGF-Datei");

    // One entry for each parenthesis still open. hasNode enforces that a tree starts with a node,
    // and hasChild that no node follows a branch.
    struct Tree {
      bool main;
      bool hasNode = false;
      bool hasChild = false;
    };
    // An explicit stack instead of recursion: deeply nested parentheses grow this vector, not the
    // call stack.
    std::vector<Tree> trees{{true}};
    Node node;
    while (true) {
      skipBlanks();
      if (pos_ >= text_.size()) return fail(error, "die Datei ist unvollständig");
      const char c = text_[pos_];
      if (c == '(') {
        Tree& parent = trees.back();
        if (!parent.hasNode) return syntax(error);
        // hasChild must be read before it is set. In (;B[aa](;W[bb])(;W[cc])) the branch with
        // W[bb] finds it false and continues the main line; the one with W[cc] finds it true and
        // does not, nor does anything nested in it.
        const bool main = parent.main && !parent.hasChild;
        parent.hasChild = true;
        trees.push_back({main});
        ++pos_;
      } else if (c == ')') {
        if (!trees.back().hasNode) return syntax(error);
        trees.pop_back();
        ++pos_;
        if (trees.empty()) return true;  // later games of a collection are not ours to restore
      } else if (c == ';') {
        Tree& tree = trees.back();
        if (tree.hasChild) return syntax(error);
        tree.hasNode = true;
        ++pos_;
        // Nodes off the main line are parsed as well, to find their end and check their form, but
        // they do not reach the restorer.
        if (!properties(node, tree.main, error)) return false;
        if (tree.main && !restorer.node(node, error)) return false;
      } else {
        return syntax(error);
      }
    }
  }

 private:
  // Gives '\0' at the end, so callers can compare without a bounds test. A zero byte in the text
  // looks the same, so where the difference matters pos_ is compared with the size.
  char at() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

  void skipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' ||
                                   text_[pos_] == '\r' || text_[pos_] == '\f' || text_[pos_] == '\v'))
      ++pos_;
  }

  static bool upper(char c) { return c >= 'A' && c <= 'Z'; }
  static bool lower(char c) { return c >= 'a' && c <= 'z'; }

  bool properties(Node& node, bool keep, std::string& error) {
    node.properties.clear();
    while (true) {
      skipBlanks();
      if (pos_ >= text_.size()) return fail(error, "die Datei ist unvollständig");
      // Any character that is not a letter ends the node and is left in place for run to judge.
      if (!upper(at()) && !lower(at())) return true;
      Property p;
      while (pos_ < text_.size() && (upper(at()) || lower(at()))) {
        if (upper(at())) p.id += at();
        ++pos_;
      }
      // A name in lower-case letters alone leaves nothing to identify the property by.
      if (p.id.empty()) return syntax(error);
      skipBlanks();
      if (at() != '[') return pos_ >= text_.size() ? fail(error, "die Datei ist unvollständig") : syntax(error);
      while (at() == '[') {
        // A backslash takes the next character with it, so an escaped bracket does not close the
        // value. A backslash as the last byte moves pos_ one past the end, which the test below
        // catches before substr is reached.
        const std::size_t start = ++pos_;
        while (pos_ < text_.size() && text_[pos_] != ']') pos_ += text_[pos_] == '\\' ? 2 : 1;
        if (pos_ >= text_.size()) return fail(error, "die Datei ist unvollständig");
        // Side variations store no values, so only the main line costs memory.
        if (keep) p.values.push_back(text_.substr(start, pos_ - start));
        ++pos_;
        skipBlanks();
      }
      if (!keep) continue;
      // Repeated identifiers within a node are merged, so a move given twice
      // counts as one move with two values.
      auto same = std::find_if(node.properties.begin(), node.properties.end(),
                               [&](const Property& q) { return q.id == p.id; });
      if (same == node.properties.end())
        node.properties.push_back(std::move(p));
      else
        same->values.insert(same->values.end(), p.values.begin(), p.values.end());
    }
  }

  bool syntax(std::string& error) const {
    const std::size_t end = std::min(pos_, text_.size());
    const long line = 1 + std::count(text_.begin(), text_.begin() + static_cast<long>(end), '\n');
    error = "fehlerhafter Aufbau in Zeile " + std::to_string(line);
    return false;
  }

  static bool fail(std::string& error, const char* reason) {
    error = reason;
    return false;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

bool readSgf(std::string_view text, SgfGame& out, std::string& error, const SgfReadOptions& options) {
  if (text.size() > maxSgfFileSize) {
    error = "die Datei ist zu groß (höchstens " + std::to_string(maxSgfFileSize >> 20) + " MB)";
    return false;
  }
  Restorer restorer(options);
  Parser parser(text);
  SgfGame result;
  // When the parser fails, finish does not run, so a game broken off halfway is never handed on.
  if (!parser.run(restorer, error) || !restorer.finish(result, error)) return false;
  out = std::move(result);
  return true;
}
