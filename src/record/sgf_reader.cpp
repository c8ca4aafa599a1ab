#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "record/sgf.h"
#include "record/sgf_points.h"

namespace {

struct Property {
  std::string id;  // upper-case letters only: old files may write "AddBlack" for AB
  std::vector<std::string_view> values;
};

// Only the properties the reader acts on are kept: a node may hold as many
// names as the file has room for, and looking each of them up among the
// others would take time quadratic in their number.
bool readerActsOn(std::string_view id) {
  for (std::string_view known : {"B", "W", "AB", "AW", "AE", "PL", "GM", "FF", "SZ", "HA"})
    if (id == known) return true;
  return isGameInfoId(id);
}

// Properties the writer makes itself: they are not kept to be written back.
bool writerMakes(std::string_view id) {
  for (std::string_view own : {"AP", "CA", "RU"})
    if (id == own) return true;
  return false;
}

struct Node {
  std::vector<Property> properties;  // at most one of each name readerActsOn knows
  std::string extras;                // every other property, as written

  // The pointer leads into the vector, so it holds only until the next add or until the parser
  // clears the node for reuse.
  const Property* find(std::string_view id) const {
    for (const Property& p : properties)
      if (p.id == id) return &p;
    return nullptr;
  }

  // Repeated identifiers within a node are merged, so a move given twice
  // counts as one move with two values.
  void add(Property p) {
    for (Property& same : properties)
      if (same.id == p.id) {
        // Values keep their file order: B[aa]B[bb] becomes one B holding "aa" and "bb", which
        // Collector::node then refuses as a move without exactly one value.
        same.values.insert(same.values.end(), p.values.begin(), p.values.end());
        return;
      }
    properties.push_back(std::move(p));
  }
};

// Accepts a whole decimal integer with spaces or tabs around it. Text left over after the digits
// ("19x"), a leading plus, an empty text and a value too large for int all give nullopt. Negative
// numbers do pass, so callers check the range themselves.
std::optional<int> number(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Gathers the main line node by node, so that nothing but the move list
// grows with the file.
class Collector {
 public:
  void sawVariations() { record_.variations = true; }

  bool node(const Node& n, SgfError& error) {
    if (!rootDone_) {
      rootDone_ = true;
      if (!root(n, error)) return false;
    }
    for (const Property& p : n.properties)
      if (isGameInfoId(p.id) && !p.values.empty())
        record_.info.set(p.id, unescapedText(p.values[0]));
    // A node without a move adds to the move before it.
    if (!n.find("B") && !n.find("W"))
      (record_.moves.empty() ? record_.rootExtras : record_.moveExtras.back()) += n.extras;
    for (const char* id : {"AB", "AW", "AE"}) {
      const Property* p = n.find(id);
      if (!p) continue;
      if (setupDone_) {
        error = SgfError(SgfProblem::setupInGame);
        error.text = id;
        return false;
      }
      const std::uint8_t colour = id[1] == 'B'   ? colour::black
                                  : id[1] == 'W' ? colour::white
                                                 : colour::empty;
      if (!addSetup(*p, colour, error)) return false;
    }
    // Later PLs only repeat what the moves' colours say.
    if (const Property* pl = n.find("PL"); pl && !setupDone_) {
      if (pl->values.size() != 1 || (pl->values[0] != "B" && pl->values[0] != "W")) {
        error = SgfError(SgfProblem::badPlayer);
        return false;
      }
      record_.toMove = pl->values[0] == "B" ? colour::black : colour::white;
    }
    const Property* b = n.find("B");
    const Property* w = n.find("W");
    const int number = static_cast<int>(record_.moves.size()) + 1;
    if (b && w) {
      error = SgfError(SgfProblem::twoColours, number);
      return false;
    }
    if (!b && !w) return true;
    const Property& p = b ? *b : *w;
    const std::uint8_t colour = b ? colour::black : colour::white;
    if (!setupDone_) endSetup(colour);
    if (number > maxSgfMoves) {
      error = SgfError(SgfProblem::tooManyMoves);
      return false;
    }
    if (p.values.size() != 1) {
      error = SgfError(SgfProblem::notOneValue, number);
      return false;
    }
    const std::string_view value = p.values[0];
    // FF[3] wrote a pass as "tt" on boards up to 19 x 19.
    if (value.empty() || (value == "tt" && record_.width <= 19 && record_.height <= 19)) {
      record_.moves.push_back(stone(colour));
      record_.moveExtras.push_back(n.extras);
      return true;
    }
    int x, y;
    if (!point(value, x, y)) {
      error = SgfError(SgfProblem::moveOffBoard, number);
      error.text = p.id + "[" + std::string(value) + "]";
      return false;
    }
    record_.moves.push_back(stone(colour, x, y));
    record_.moveExtras.push_back(n.extras);
    return true;
  }

  bool finish(SgfRecord& out, SgfError& error) {
    if (!rootDone_) {
      error = SgfError(SgfProblem::notSgf);
      return false;
    }
    if (!setupDone_) endSetup(colour::empty);
    out = std::move(record_);
    return true;
  }

 private:
  bool root(const Node& n, SgfError& error) {
    if (const Property* gm = n.find("GM")) {
      const std::optional<int> value =
          gm->values.size() == 1 ? number(gm->values[0]) : std::nullopt;
      if (value != 1) {
        error = SgfError(SgfProblem::notGo);
        error.text = "GM[" + std::string(gm->values.empty() ? "" : gm->values[0]) + "]";
        return false;
      }
    }
    if (const Property* ff = n.find("FF")) {
      const std::optional<int> value =
          ff->values.size() == 1 ? number(ff->values[0]) : std::nullopt;
      if (!value || *value < 1 || *value > 4) {
        error = SgfError(SgfProblem::unknownVersion);
        error.text = "FF[" + std::string(ff->values.empty() ? "" : ff->values[0]) + "]";
        return false;
      }
    }
    if (const Property* sz = n.find("SZ")) {
      std::string_view text = sz->values.size() == 1 ? sz->values[0] : std::string_view();
      const std::size_t colon = text.find(':');
      const std::optional<int> w = number(text.substr(0, colon));
      const std::optional<int> h =
          colon == std::string_view::npos ? w : number(text.substr(colon + 1));
      if (!w || !h) {
        error = SgfError(SgfProblem::badSize);
        error.text = "SZ[" + std::string(text) + "]";
        return false;
      }
      if (*w < 1 || *w > maxSgfBoardSize || *h < 1 || *h > maxSgfBoardSize) {
        error = SgfError(SgfProblem::unsupportedSize);
        error.width = *w;
        error.height = *h;
        return false;
      }
      record_.width = *w;
      record_.height = *h;
    }
    // Only a resignation matters: every other result follows from the moves.
    if (const Property* re = n.find("RE"); re && re->values.size() == 1) {
      const std::string_view result = re->values[0];
      if (result == "B+R" || result == "B+Resign") record_.resigned = colour::white;
      if (result == "W+R" || result == "W+Resign") record_.resigned = colour::black;
    }
    if (const Property* ha = n.find("HA"); ha && ha->values.size() == 1)
      record_.handicapCount = number(ha->values[0]).value_or(0);
    return true;
  }

  // A point on this board, or none.
  bool point(std::string_view value, int& x, int& y) const {
    // Also the guard for the row arrays and bit masks of Setup: nothing outside 1..width and
    // 1..height gets past it. An empty value fails here as well.
    if (value.size() != 2) return false;
    x = sgfCoordinate(value[0]);
    y = sgfCoordinate(value[1]);
    return x >= 1 && x <= record_.width && y >= 1 && y <= record_.height;
  }

  bool addSetup(const Property& p, std::uint8_t colour, SgfError& error) {
    for (std::string_view value : p.values) {
      // FF[4] lets a list name a rectangle by two corners, "aa:cc".
      const std::size_t colon = value.find(':');
      int x1, y1, x2, y2;
      bool ok = point(value.substr(0, colon), x1, y1);
      if (colon == std::string_view::npos) {
        x2 = x1;
        y2 = y1;
      } else {
        // When the first corner is bad the second is not read and x2, y2 stay unset, so the check
        // of ok has to come before they are used.
        ok = ok && point(value.substr(colon + 1), x2, y2);
      }
      if (!ok) {
        error = SgfError(SgfProblem::badSetupPoint);
        error.text = p.id + "[" + std::string(value) + "]";
        return false;
      }
      // Corners may come in either order: "cc:aa" paints columns and rows 1 to 3 just as "aa:cc"
      // does.
      setup_.paint(std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2), colour);
    }
    return true;
  }

  // Names the start position the setup shows, once the first move (or the
  // end of the file) shows who moves after it; any other setup is kept as
  // its stones.
  void endSetup(std::uint8_t firstColour) {
    setupDone_ = true;
    const board setup = setup_.picture(record_.width, record_.height);
    if (setup == board(record_.width, record_.height)) return;
    for (int pos : {1, 2, 3}) {
      const StartSetup start = startSetup(pos);
      if (record_.width != start.size || record_.height != start.size) continue;
      board picture(start.size, start.size);
      for (const stone& s : start.setup) picture += s;
      if (!(picture == setup)) continue;
      // Positions 2 and 3 share their picture and differ in who moves next.
      const std::uint8_t next = record_.toMove != colour::empty ? record_.toMove : firstColour;
      record_.startPos = pos == 1 ? 1 : next == colour::white ? 2 : 3;
      return;
    }
    for (int y = 1; y <= record_.height; ++y)
      for (int x = 1; x <= record_.width; ++x)
        if (setup[x][y] != colour::empty) record_.setup.push_back(stone(setup[x][y], x, y));
  }

  // The setup as a bit per point and colour, one word per row: a list of
  // rectangles may paint the whole board over and over, and a whole row at
  // a time keeps that cheap.
  class Setup {
   public:
    void paint(int x1, int x2, int y1, int y2, std::uint8_t colour) {
      // Bits x1 to x2 set, both included. For x1 = 3 and x2 = 5 this is 63 & ~7 = 56, which is
      // bits 3, 4 and 5.
      const std::uint32_t columns =
          ((std::uint32_t{2} << x2) - 1) & ~((std::uint32_t{1} << x1) - 1);
      for (int y = y1; y <= y2; ++y) {
        // Each colour's word is cleared where the other is painted, so no point is ever both;
        // painting with empty clears the two. The latest paint wins.
        black_[y] = colour == colour::black ? black_[y] | columns : black_[y] & ~columns;
        white_[y] = colour == colour::white ? white_[y] | columns : white_[y] & ~columns;
      }
    }
    board picture(int width, int height) const {
      board b(width, height);
      for (int y = 1; y <= height; ++y)
        for (int x = 1; x <= width; ++x) {
          if (black_[y] >> x & 1) b[x][y] = colour::black;
          if (white_[y] >> x & 1) b[x][y] = colour::white;
        }
      return b;
    }

   private:
    static_assert(maxSgfBoardSize < 31, "a row and its border fit one word");
    // Rows and columns count from 1, so index 0 and bit 0 stay unused and the array needs one
    // entry more than the board has rows.
    std::array<std::uint32_t, maxSgfBoardSize + 1> black_{};
    std::array<std::uint32_t, maxSgfBoardSize + 1> white_{};
  };

  bool rootDone_ = false;
  bool setupDone_ = false;
  Setup setup_;
  SgfRecord record_;
};

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  // Hands every node of the first game's main line to the restorer, in order.
  bool run(Collector& collector, SgfError& error) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    skipBlanks();
    if (at() != '(') return fail(error, SgfProblem::notSgf);
    ++pos_;
    skipBlanks();
    if (at() != ';') return fail(error, SgfProblem::notSgf);

    struct Tree {
      bool main;
      bool hasNode = false;
      bool hasChild = false;
    };
    std::vector<Tree> trees{{true}};
    Node node;
    while (true) {
      skipBlanks();
      if (pos_ >= text_.size()) return fail(error, SgfProblem::incomplete);
      const char c = text_[pos_];
      if (c == '(') {
        Tree& parent = trees.back();
        if (!parent.hasNode) return syntax(error);
        const bool main = parent.main && !parent.hasChild;
        if (!main && parent.main) collector.sawVariations();
        parent.hasChild = true;
        trees.push_back({main});
        ++pos_;
      } else if (c == ')') {
        if (!trees.back().hasNode) return syntax(error);
        trees.pop_back();
        ++pos_;
        if (trees.empty()) {
          // Later games of a collection are not ours to restore.
          skipBlanks();
          if (pos_ < text_.size()) collector.sawVariations();
          return true;
        }
      } else if (c == ';') {
        Tree& tree = trees.back();
        if (tree.hasChild) return syntax(error);
        tree.hasNode = true;
        ++pos_;
        if (!properties(node, tree.main, error)) return false;
        if (tree.main && !collector.node(node, error)) return false;
      } else {
        return syntax(error);
      }
    }
  }

 private:
  char at() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

  void skipBlanks() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' ||
            text_[pos_] == '\r' || text_[pos_] == '\f' || text_[pos_] == '\v'))
      ++pos_;
  }

  static bool upper(char c) { return c >= 'A' && c <= 'Z'; }
  static bool lower(char c) { return c >= 'a' && c <= 'z'; }

  bool properties(Node& node, bool keep, SgfError& error) {
    node.properties.clear();
    node.extras.clear();
    while (true) {
      skipBlanks();
      if (pos_ >= text_.size()) return fail(error, SgfProblem::incomplete);
      if (!upper(at()) && !lower(at())) return true;
      const std::size_t begin = pos_;
      Property p;
      while (pos_ < text_.size() && (upper(at()) || lower(at()))) {
        if (upper(at())) p.id += at();
        ++pos_;
      }
      if (p.id.empty()) return syntax(error);
      const bool wanted = keep && readerActsOn(p.id);
      skipBlanks();
      if (at() != '[')
        return pos_ >= text_.size() ? fail(error, SgfProblem::incomplete) : syntax(error);
      while (at() == '[') {
        const std::size_t start = ++pos_;
        while (pos_ < text_.size() && text_[pos_] != ']') pos_ += text_[pos_] == '\\' ? 2 : 1;
        if (pos_ >= text_.size()) return fail(error, SgfProblem::incomplete);
        if (wanted) p.values.push_back(text_.substr(start, pos_ - start));
        ++pos_;
        skipBlanks();
      }
      if (wanted) {
        node.add(std::move(p));
      } else if (keep && !writerMakes(p.id)) {
        std::string_view written = text_.substr(begin, pos_ - begin);
        while (!written.empty() && written.back() != ']') written.remove_suffix(1);
        node.extras += written;
      }
    }
  }

  bool syntax(SgfError& error) const {
    const std::size_t end = std::min(pos_, text_.size());
    const long line = 1 + std::count(text_.begin(), text_.begin() + static_cast<long>(end), '\n');
    error = SgfError(SgfProblem::syntax, static_cast<int>(line));
    return false;
  }

  static bool fail(SgfError& error, SgfProblem problem) {
    error = SgfError(problem);
    return false;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::string sgfMoveName(int number, const stone& move) { return germanMoveName(number, move); }

bool parseSgf(std::string_view text, SgfRecord& out, SgfError& error) {
  if (text.size() > maxSgfFileSize) {
    error = SgfError(SgfProblem::tooLarge);
    return false;
  }
  Collector collector;
  Parser parser(text);
  return parser.run(collector, error) && collector.finish(out, error);
}

std::uint8_t firstAfterSetup(const SgfRecord& r) {
  if (r.toMove != colour::empty) return r.toMove;
  if (!r.moves.empty()) return r.moves.front().colour;
  return r.handicapCount >= 2 ? colour::white : colour::black;
}

namespace {

// The setup's stones as the game's first moves; false when one of them
// would take stones off the board, which only a stone without a liberty does.
bool playSetup(const SgfRecord& r, game& g) {
  for (const stone& s : r.setup) {
    g.setToMove(s.colour);
    stones removed;
    if (g.apply(s, &removed) != MoveOutcome::none) return false;
  }
  g.setToMove(firstAfterSetup(r));
  return true;
}

}  // namespace

bool restoreGame(const SgfRecord& r, SgfGame& out, SgfError& error,
                 const SgfReadOptions& options) {
  const StartSetup start = startSetup(r.startPos);
  auto g = std::make_unique<game>(r.width, r.height, r.startPos == 0 ? 0 : start.handicap);
  if (r.startPos != 0)
    for (const stone& s : start.setup) g->play(s);
  if (!r.setup.empty() && !playSetup(r, *g)) {
    error = SgfError(SgfProblem::setupWithoutLiberty);
    return false;
  }
  g->markSetup();
  if (r.toMove != colour::empty && r.toMove != g->toMove()) {
    error = SgfError(SgfProblem::playerMismatch);
    error.text.assign(1, r.toMove == colour::black ? 'B' : 'W');
    return false;
  }
  bool over = false;
  std::uint8_t winner = colour::empty;
  stones captured;
  int beyond = 0;
  for (std::size_t i = 0; i < r.moves.size(); ++i) {
    const stone& m = r.moves[i];
    const int number = static_cast<int>(i) + 1;
    const bool pass = m.x < 1;
    // An ordinary game of Go goes on after its first capture; a draw takes passes only.
    if (over && (winner != colour::empty || !pass)) {
      beyond = static_cast<int>(r.moves.size() - i);
      break;
    }
    if (m.colour != g->toMove()) {
      error = SgfError(SgfProblem::notToMove, number, m);
      return false;
    }
    stones removed;
    const stone played = pass && !options.colouredPasses ? stone(colour::empty) : m;
    const MoveOutcome outcome = g->apply(played, &removed);
    if (outcome == MoveOutcome::occupied) {
      error = SgfError(SgfProblem::occupied, number, m);
      return false;
    }
    if (outcome == MoveOutcome::repetition) {
      error = SgfError(SgfProblem::repetition, number, m);
      return false;
    }
    if (endsGame(outcome)) {
      over = true;
      winner = winnerOf(outcome, m.colour);
      if (!pass) captured = std::move(removed);
    }
  }
  // A game the moves leave open ended by the resignation the file records.
  const bool resigned = !over && r.resigned != colour::empty;
  if (resigned) {
    over = true;
    winner = opponent(r.resigned);
  }
  out.resigned = resigned;
  out.record = std::move(g);
  out.startPos = r.startPos;
  out.over = over;
  out.winner = winner;
  out.captured = std::move(captured);
  out.movesBeyondEnd = beyond;
  return true;
}

bool readSgf(std::string_view text, SgfGame& out, SgfError& error,
             const SgfReadOptions& options) {
  SgfRecord record;
  return parseSgf(text, record, error) && restoreGame(record, out, error, options);
}

// The window's German sentences, from the same facts.
bool parseSgf(std::string_view text, SgfRecord& out, std::string& error) {
  SgfError e;
  if (parseSgf(text, out, e)) return true;
  error = germanText(e);
  return false;
}

bool restoreGame(const SgfRecord& record, SgfGame& out, std::string& error,
                 const SgfReadOptions& options) {
  SgfError e;
  if (restoreGame(record, out, e, options)) return true;
  error = germanText(e);
  return false;
}

bool readSgf(std::string_view text, SgfGame& out, std::string& error,
             const SgfReadOptions& options) {
  SgfError e;
  if (readSgf(text, out, e, options)) return true;
  error = germanText(e);
  return false;
}
