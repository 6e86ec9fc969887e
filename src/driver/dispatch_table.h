// The dispatch table: which translator takes a statement, by the keyword
// prefix it begins with, in a fixed order.
#pragma once

#include <string_view>
#include <vector>

namespace vorn {

struct Translator;
using StatementTranslator = void (*)(Translator&);

struct DispatchRow {
  // Up to three prefixes, compared exactly; none means every statement.
  const char* prefixes[3];
  StatementTranslator translate;

  bool matches(std::string_view stmt) const;
};

const std::vector<DispatchRow>& dispatchTable();

}  // namespace vorn
