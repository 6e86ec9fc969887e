// The statements of descriptor arrays and of arrays as wholes: DIM and
// REDIM of an array with run-time bounds, ERASE, OPTION BASE.
#include <string>
#include <vector>

#include "core/basic_string.h"
#include "analysis/declared.h"
#include "analysis/tokenizer.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/translator.h"
#include "expr/arrays.h"
#include "expr/expr.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

// Makes one bound ready for the qb__dim call. The cast gives every bound the same type, double,
// whatever its expression yields, and the added parentheses stretch it over the whole text: N + 1
// becomes (double)(N + 1), not (double)N + 1.
std::string cExpression(Translator& t, std::string text) {
  rewriteArithmeticOperators(t, text);
  rewriteSubscripts(t, text);
  return "(double)(" + text + ")";
}

// Bytes of one element.
std::string elementSize(Translator& t, const std::string& key, const std::string& type) {
  if (type != "char") return "sizeof(" + type + ")";
  // A fixed string takes its length plus one byte for the closing NUL, so length 8 gives (8+1).
  // Any other string element takes a full LMAX buffer.
  const DeclaredType* d = findDeclared(t, t.scope, key);
  return d && !d->fixedLength.empty() ? "(" + d->fixedLength + "+1)" : "LMAX";
}

}  // namespace

// DIM A(1 TO N, 5) -> qb__dim(A, sizeof(float), 0, 12, 2, (double)(1), (double)(N), (double)(0), (double)(5));
void dimensionDescriptor(Translator& t, const std::string& item, bool redim) {
  // The first ( and the last ) enclose the bounds, so a call or element inside a bound stays
  // whole: A(N(1), 5) gives "N(1), 5". The item must have its parentheses; translateRedim checks
  // for the opening one before it calls.
  std::size_t paren = item.find('(', 1);
  std::size_t close = item.rfind(')');
  std::string name = item.substr(0, paren);
  // Two spellings of the name serve as keys: A() for the declaration lookup in elementSize, A( for
  // the descriptor types and dimensions.
  std::string key = name + "()";
  std::string type = t.descriptorTypes[name + "("];
  std::vector<std::string> bounds = splitItems(t, item.substr(paren + 1, close - paren - 1), ',');
  noteDimensions(t, name + "(", bounds.size());
  // The flag after the element size is 0 only for a DIM at scope 0; a REDIM, or a DIM in any other
  // scope, passes 1. The number of dimensions goes before the bounds, which follow as pairs.
  std::string call = concat("qb__dim(", name, ", ", elementSize(t, key, type), ", ",
                            redim || t.scope != 0 ? "1" : "0", ", ", std::to_string(t.lineNumber),
                            ", ", std::to_string(bounds.size()));
  for (const std::string& b : bounds) {
    std::size_t to = b.find(" TO ");
    // A bound without TO is the upper one and takes the OPTION BASE value as its lower: with base
    // 1, A(5) passes 1 and 5.
    std::string lo = to == std::string::npos ? std::to_string(t.optionBase) : trimmed(b.substr(0, to));
    std::string hi = to == std::string::npos ? b : trimmed(b.substr(to + 4));
    call += ", " + cExpression(t, lo) + ", " + cExpression(t, hi);
  }
  emitIndented(t, call + ");" + t.sourceComment);
  if (t.scope == 0) ++t.mainLineCount;
}

// REDIM A(N) -> qb__dim(A, sizeof(float), 1, 12, 1, (double)(0), (double)(N));
void translateRedim(Translator& t) {
  t.handled = true;
  std::string text = trimmed(basic::mid(t.stmt, 6));
  if (startsWith(text, "SHARED ")) text = trimmed(text.substr(7));
  for (std::string item : splitItems(t, text, ',')) {
    // The type from an AS clause is not used: dimensionDescriptor takes the element type recorded
    // for the array's name.
    DeclaredType ignored;
    takeAsClause(t, item, ignored);
    std::size_t paren = item.find('(', 1);
    if (paren == std::string::npos || !isDescriptorArray(t, item.substr(0, paren + 1)))
      fatal(t, 1, "ERROR: REDIM " + item + ": not an array in line No" + fmtD(t.lineNumber) +
                      " :" + t.line);
    dimensionDescriptor(t, item, true);
  }
}

// ERASE A, B -> qb__erase(A); memset(B, 0, sizeof B);
void translateErase(Translator& t) {
  t.handled = true;
  for (const std::string& name : splitItems(t, basic::mid(t.stmt, 6), ',')) {
    std::string entry = name + "(";
    // This test comes first because the memset below needs a real C array, whose sizeof is the
    // size of all its elements.
    if (isDescriptorArray(t, entry)) {
      emitIndented(t, "qb__erase(" + name + ");" + t.sourceComment);
      continue;
    }
    bool known = false;
    for (const std::string& a : t.arrayNames) known = known || a == entry;
    if (!known)
      fatal(t, 1, "ERROR: ERASE " + name + ": not an array in line No" + fmtD(t.lineNumber) +
                      " :" + t.line);
    // Zero bytes make every number 0 and every string empty, across all dimensions at once.
    emitIndented(t, "memset(" + name + ", 0, sizeof " + name + ");" + t.sourceComment);
  }
}

// OPTION BASE 1 -> nothing: the pre-scan has read the lower bound.
void translateOptionBase(Translator& t) { t.handled = true; }

}  // namespace vorn
