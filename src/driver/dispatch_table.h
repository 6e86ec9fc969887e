// The dispatch table: which translator takes a statement, by the keyword
// prefix it begins with, in a fixed order.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vorn {

struct Translator;
using StatementTranslator = void (*)(Translator&);

struct DispatchRow {
  // Up to three prefixes, compared exactly; none means every statement.
  std::string_view prefixes[3];
  StatementTranslator translate;

  // Inline: every statement is offered to several rows.
  bool matches(std::string_view stmt) const {
    if (prefixes[0].empty()) return true;
    for (std::string_view p : prefixes)
      if (!p.empty() && begins(stmt, p)) return true;
    return false;
  }

 private:
  // A loop rather than a library compare: most prefixes differ from the
  // statement within their first two characters.
  static bool begins(std::string_view stmt, std::string_view prefix) {
    if (stmt.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
      if (stmt[i] != prefix[i]) return false;
    return true;
  }
};

// The rows in the order they are tried.
std::span<const DispatchRow> dispatchTable();

// A row that may take a statement of some first character, with the
// second characters that its prefixes of that first character have: a
// statement whose second character is none of them is not offered to it.
struct RowChoice {
  std::uint8_t row;   // index in the table
  bool anySecond;     // for every statement, or a prefix of one character
  char second[3];     // unused places repeat the first

  bool allows(char c) const {
    return anySecond || c == second[0] || c == second[1] || c == second[2];
  }
};

// The rows that can take a statement whose first character is `first`, in
// table order: those with a prefix of that first character and those for
// every statement.
std::span<const RowChoice> dispatchRowsFor(unsigned char first);

}  // namespace vorn
