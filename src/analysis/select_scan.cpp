#include "analysis/select_scan.h"

#include <cstdlib>

#include "analysis/tokenizer.h"
#include "core/basic_string.h"
#include "core/translator.h"

namespace vorn {

namespace {

// '12', '-3': an integer literal C takes as a case label of a long.
bool integerLiteral(const std::string& text, long& value) {
  std::size_t start = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (start == text.size() || text.size() - start > 9) return false;
  for (std::size_t i = start; i < text.size(); ++i)
    if (!isDigit(text[i])) return false;
  value = std::strtol(text.c_str(), nullptr, 10);
  return true;
}

// CASE 1, 3, 5: the values join the block's; a value twice, a range, IS
// or anything but an integer literal keeps the block an if chain.
void noteCase(Translator& t, SelectScan::Open& open, const std::string& list) {
  if (list == "ELSE") return;
  open.valued = true;
  for (const std::string& item : splitItems(t, list, ',')) {
    long value = 0;
    bool known = false;
    if (!integerLiteral(trimmed(item), value)) {
      open.constant = false;
      return;
    }
    for (long v : open.values) known = known || v == value;
    if (known) open.constant = false;
    open.values.push_back(value);
  }
}

}  // namespace

void scanSelectStatement(Translator& t, SelectScan& s, std::string_view stmt, int lineNumber) {
  if (startsWith(stmt, "SELECT CASE")) {
    if (!s.selectLines.insert(lineNumber).second) s.twiceLines.insert(lineNumber);
    s.open.push_back({lineNumber, true, false, {}});
  } else if (startsWith(stmt, "CASE ") && !s.open.empty()) {
    noteCase(t, s.open.back(), trimmed(stmt.substr(5)));
  } else if (startsWith(stmt, "END SELECT") && !s.open.empty()) {
    const SelectScan::Open& open = s.open.back();
    if (open.constant && open.valued && s.twiceLines.count(open.line) == 0)
      t.switchSelects.insert(open.line);
    else
      t.switchSelects.erase(open.line);
    s.open.pop_back();
  }
}

}  // namespace vorn
