// The dispatch table's index by the first two characters of a statement
// must offer every row whose prefixes take the statement, in table order:
// a row it left out would hand the statement to a later row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/dispatch_table.h"

namespace vorn {
namespace {

// The rows that take `stmt`, as a walk through the whole table finds them.
std::vector<std::size_t> rowsTaking(const std::string& stmt) {
  std::vector<std::size_t> rows;
  std::span<const DispatchRow> table = dispatchTable();
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].matches(stmt)) rows.push_back(i);
  return rows;
}

// The same through the index.
std::vector<std::size_t> rowsOffered(const std::string& stmt) {
  std::vector<std::size_t> rows;
  unsigned char first = stmt.empty() ? 0 : static_cast<unsigned char>(stmt[0]);
  char second = stmt.size() > 1 ? stmt[1] : '\0';
  for (const RowChoice& choice : dispatchRowsFor(first))
    if (choice.allows(second) && dispatchTable()[choice.row].matches(stmt))
      rows.push_back(choice.row);
  return rows;
}

TEST(DispatchIndex, OffersEveryRowThatTakesTheStatement) {
  std::vector<std::string> statements = {"", "X", "X = 1", "XTEXT 1, 2, \"a\"", "E", "END",
                                         "END IF", "PRINT #1, A", "PRINT", "?", "LINE (1,2)-(3,4)",
                                         "Again:", "100", "DATE$(0) = \"x\"", "KEY(1) ON"};
  // Every prefix of the table, alone, cut to one character, and with text after it.
  for (const DispatchRow& row : dispatchTable())
    for (std::string_view p : row.prefixes) {
      if (p.empty()) continue;
      statements.emplace_back(p);
      statements.emplace_back(p.substr(0, 1));
      statements.push_back(std::string(p) + "X, 1");
    }
  for (const std::string& stmt : statements)
    EXPECT_EQ(rowsOffered(stmt), rowsTaking(stmt)) << "statement '" << stmt << "'";
}

}  // namespace
}  // namespace vorn
