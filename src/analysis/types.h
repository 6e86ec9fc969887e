// Type classification of operands and the renaming of BASIC names into C
// names.
#pragma once

#include <string>
#include <string_view>

namespace vorn {

struct Translator;
struct ConstEntry;

// TypeCodes that vartyp returns.
enum TypeCode {
  kEmpty = 0, kInteger = 1, kLong = 2, kSingle = 3, kDouble = 4, kString = 5,
  kNumericExpr = 6, kStringExpr = 7, kByte = 8, kRecord = 9, kArrayOffset = 10,
  kShortElem = 10, kIntElem = 11, kLongElem = 12, kSingleElem = 13,
  kDoubleElem = 14, kStringElem = 15, kByteElem = 18, kRecordElem = 19, kConstName = 20
};

// Classifies one operand text. Sets isLiteral when it is a numeric literal
// or holds a string literal at its top level. A '!' in a numeric literal
// becomes '.' in the operand itself.
int vartyp(const Translator& t, std::string& operand, bool& isLiteral);
// The same for a text that need not change.
int vartyp(const Translator& t, const std::string& operand);
// The class of `operand` as the names of scope `scope` read it (a SUB's
// parameters, seen from its caller).
int vartypIn(const Translator& t, int scope, const std::string& operand);

// The C type word of an array or function TypeCode (10..18), with the
// blanks that line declarations up; empty for other codes.
const std::string& typeWord(int code);

// Whether a TypeCode is an integer one: INTEGER, LONG, BYTE or their
// elements.
bool isIntegerCode(int code);

// The CONST of that name, or nullptr.
const ConstEntry* findConst(const Translator& t, std::string_view name);
// Whether the name is a CONST whose value is a string.
bool isStringConst(const Translator& t, std::string_view name);

// Rewrites the type suffixes of all names outside strings and comments
// ('a$' -> 'a_S', 'i%' -> 'i_int') and gives a two-argument MID$ the length
// LMAX.
void mangle(const Translator& t, std::string& line);
// The same, writing the result into `out` (its buffer is reused).
void mangleInto(const Translator& t, const std::string& line, std::string& out);

}  // namespace vorn
