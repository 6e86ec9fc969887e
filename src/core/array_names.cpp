// The array-name list of the current scope: the arrays whose subscripts
// the expression rewriting turns into C's brackets.
#include "core/array_names.h"

#include "core/limits.h"
#include "core/messages.h"
#include "core/translator.h"

namespace vorn {

void addArrayName(Translator& t, const std::string& name) {
  for (const std::string& n : t.arrayNames)
    if (n == name) return;
  if (name.size() > kMaxNameLength)
    fatal(t, 1, "vorn: array name longer than" + fmtD(kMaxNameLength) +
                    " characters in line No" + fmtD(t.lineNumber) + " : " + name);
  checkLimit(t, t.arrayNames.size() + 1, kMaxArrayNames,
             "vorn: more than 50 arrays in one SUB, FUNCTION or main program. Enlarge the array name list and recompile vorn!");
  t.arrayNames.push_back(name);
}

void fillArrayNames(Translator& t) {
  t.arrayNames.clear();
  for (const std::string& name : t.scopes[t.scope].shared)
    if (!name.empty() && name.back() == ')') addArrayName(t, name.substr(0, name.size() - 1));
  // DIM SHARED arrays are every SUB's.
  if (t.scope == 0) return;
  for (const std::string& name : t.dimShared)
    if (!name.empty() && name.back() == ')') addArrayName(t, name.substr(0, name.size() - 1));
}

}  // namespace vorn
