// Expression rewriting, in place and by local text rules: the arithmetic
// side (^, MOD, !), the logical side (=, <>, AND, OR, NOT, EOF, string
// comparisons) and array subscripts. Pieces of a statement go through
// trimBlanks, rewriteArithmetic, rewriteLogical (conditions only) and
// rewriteSubscripts, in that order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorn {

struct Translator;

void rewriteArithmetic(Translator& t, std::string& text);
// The operator part of rewriteArithmetic alone (^, MOD, /, !), without the
// logical rewrite of an assignment's right side.
void rewriteArithmeticOperators(Translator& t, std::string& text);
void rewriteLogical(Translator& t, std::string& text);
// The EOF(n) part of rewriteLogical alone: EOF(1) -> eof(fp_1).
void rewriteEofCalls(Translator& t, std::string& text);
void rewriteSubscripts(Translator& t, std::string& text);

// Whether C gives the rewritten expression an integer value: every operand
// at its top level is of an integer type (a MOD's and a comparison's value
// are) and no operator divides.
bool isIntegerValued(const Translator& t, const std::string& text);
bool isIntegerValued(const Translator& t, std::string_view text);
// Whether a '/' outside literals divides somewhere in the text.
bool holdsDivision(std::string_view text);

// The range of a BASIC integer target: INTEGER or LONG.
enum class IntegerRange { kInteger, kLong };
// The range of a variable of that TypeCode (-l makes INTEGER names longs);
// none for a byte or a floating type.
std::optional<IntegerRange> integerRangeOf(int code);
// Its ends as C long literals: "-32768L, 32767L".
std::string rangeBounds(IntegerRange range);
// Whether C's value of an integer-valued expression can lie outside the
// range: a comparison and a single operand of the target's type cannot,
// a sum, a product or an operand of a wider type can.
bool mayLeaveRange(const Translator& t, const std::string& text, IntegerRange range);
// The rewritten value as an integer variable of the range stores it:
// "q__int(X * 1.5, line)" rounded and checked, "q__intl(N% + 1, line)"
// checked, "N%" as it is.
std::string storedInteger(Translator& t, const std::string& value, IntegerRange range);
// A name whose TypeCode the caller has already asked of vartyp (an
// assignment's target): an operand spelt the same is not classed again.
// Only a plain name (a letter, then letters, digits and '.', and a type
// suffix) is taken.
// A letter, then letters, digits and '.', and at most a type suffix at
// the end: a name, no literal, call or cast.
bool isPlainName(std::string_view name);
struct KnownName {
  std::string_view name;
  int code = 0;
};
// How an integer variable of the range stores the rewritten value: as it
// is, checked (q__intl), or rounded and checked (q__int). Marks the check
// routine used when there is one.
enum class IntegerStore { kAsIs, kChecked, kRounded };
IntegerStore integerStore(Translator& t, std::string_view value, IntegerRange range,
                          const KnownName* known = nullptr);
// The opening of the check's call: "q__intl(", "q__int(", "q__lngl(", "q__lng(".
std::string_view integerCheckCall(IntegerRange range, IntegerStore store);

// The operands of the infix operator of length n at 1-based position p.
struct Operands {
  std::string left;
  long leftStart = 0;  // position just before the left operand
  std::string right;
  long rightEnd = 0;   // position just after the right operand
};
Operands findOperands(Translator& t, const std::string& text, long p, long n);
// The two halves of findOperands, for a rule that needs the right operand
// only when the left one asks for it.
Operands findLeftOperandOf(Translator& t, const std::string& text, long p);
void findRightOperandOf(const std::string& text, long p, long n, Operands& o);

// Replaces the operator op ("^", "MOD", "=", "<>") at position p and its
// operands by the C form; p becomes where the caller's scan goes on.
void rewriteOperator(Translator& t, std::string& text, long& p, const std::string& op);

}  // namespace vorn
