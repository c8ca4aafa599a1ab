#pragma once

#include <functional>
#include <map>
#include <vector>

// How a menu item or toolbar button looks before it is shown.
struct CommandState {
  bool enabled = true;
  bool checked = false;
  friend bool operator==(const CommandState&, const CommandState&) = default;
};

// Maps command ids to a handler and an update rule. The same table serves the
// menu, the toolbar and the accelerators, so a rule that disables a command
// stops it from every source.
class CommandTable {
 public:
  using Handler = std::function<void()>;
  // Starts from {enabled, unchecked}; may change either.
  using UpdateRule = std::function<void(CommandState&)>;

  // Replaces an earlier entry for the same id. An empty handler with an
  // empty rule makes the id unknown again.
  void add(unsigned id, Handler handler, UpdateRule rule = {});
  // True when the table has a handler or a rule for the id.
  bool handles(unsigned id) const;
  // Greyed and unchecked for an id with neither handler nor rule; enabled
  // for a handler without a rule.
  CommandState state(unsigned id) const;
  // Runs the handler when the id has one and its state is enabled; true when
  // it ran.
  bool execute(unsigned id) const;
  // Every id the table handles, ascending.
  std::vector<unsigned> ids() const;

 private:
  struct Entry {
    Handler handler;
    UpdateRule rule;
  };
  std::map<unsigned, Entry> entries_;
};

// Command routing through several tables in order (view, document, frame,
// application): the first table that handles an id decides its state and
// runs it. Tables are not owned and must outlive the route.
class CommandRoute {
 public:
  void append(const CommandTable* table) { tables_.push_back(table); }
  void remove(const CommandTable* table);
  CommandState state(unsigned id) const;
  bool execute(unsigned id) const;

 private:
  const CommandTable* find(unsigned id) const;
  std::vector<const CommandTable*> tables_;
};
