// QuickBASIC's values for -Q: a small parser that reads one BASIC
// expression, gives every operand and result QuickBASIC's type and writes
// C that computes what QuickBASIC computes (comparisons -1 or 0, bitwise
// logic on integers, INTEGER and LONG overflow, rounded \ and MOD, typed
// literals). Names stay in their BASIC spelling and array references in
// their BASIC form, for the subscript rewriter and the renaming pass.
#pragma once

#include <optional>
#include <string>

namespace vorn {

struct Translator;

enum class QbType { Integer, Long, Single, Double, String };

struct QbValue {
  std::string c;
  QbType type = QbType::Single;
  bool truth = false;  // c is a C truth value (0 or 1), not -1/0
};

// The expression as C; nothing when the text is not one the parser reads
// (a string concatenation, an unknown form), so that the caller can use
// the default rewriting.
std::optional<QbValue> qbExpression(Translator& t, const std::string& text);

// The value as a number: a comparison is -1 or 0.
std::string qbValueText(const QbValue& v);
// The value as a C condition.
std::string qbConditionText(const QbValue& v);
// The value converted as an assignment to a variable of type `target`
// converts it (rounding halves to even, checking the range).
std::string qbConvert(Translator& t, const QbValue& v, QbType target);
// Significant digits that PRINT and STR$ write: 0 for an integer.
int qbDigits(QbType type);
// The QuickBASIC type of a TypeCode of vartyp; nothing for other codes.
std::optional<QbType> qbTypeOfCode(int code);

// Rewrites every STR$(x) of a text into the run-time formatting call.
void qbRewriteStr(Translator& t, std::string& text);

}  // namespace vorn
