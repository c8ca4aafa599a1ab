/*
 * Maps command ids to handlers and update rules, and routes an id through several tables.
 * CommandRoute picks the first table that has an entry for the id, and that table alone reports
 * its state or runs it.
 */
#include "document/command_table.h"

#include <algorithm>

void CommandTable::add(unsigned id, Handler handler, UpdateRule rule) {
  if (!handler && !rule) {
    // Without an entry handles() is false, so a route moves on to later tables.
    entries_.erase(id);
    return;
  }
  entries_[id] = Entry{std::move(handler), std::move(rule)};
}

bool CommandTable::handles(unsigned id) const { return entries_.count(id) != 0; }

CommandState CommandTable::state(unsigned id) const {
  const auto it = entries_.find(id);
  if (it == entries_.end()) return CommandState{false, false};
  CommandState state;
  if (it->second.rule) it->second.rule(state);
  return state;
}

bool CommandTable::execute(unsigned id) const {
  const auto it = entries_.find(id);
  if (it == entries_.end() || !it->second.handler) return false;
  // The rule is asked again at this moment, so a command disabled since the last state query does
  // not run.
  if (!state(id).enabled) return false;
  // Copied: the handler may replace its own entry.
  const Handler handler = it->second.handler;
  handler();
  return true;
}

std::vector<unsigned> CommandTable::ids() const {
  std::vector<unsigned> result;
  result.reserve(entries_.size());
  for (const auto& [id, entry] : entries_) result.push_back(id);
  return result;
}

void CommandRoute::remove(const CommandTable* table) {
  tables_.erase(std::remove(tables_.begin(), tables_.end(), table), tables_.end());
}

const CommandTable* CommandRoute::find(unsigned id) const {
  for (const CommandTable* table : tables_)
    if (table && table->handles(id)) return table;
  return nullptr;
}

CommandState CommandRoute::state(unsigned id) const {
  const CommandTable* table = find(id);
  return table ? table->state(id) : CommandState{false, false};
}

// No fallback: if the first matching table refuses, later ones are not tried.
bool CommandRoute::execute(unsigned id) const {
  const CommandTable* table = find(id);
  return table && table->execute(id);
}
