// String statements: the MID$ statement overwrites part of a string
// variable in place through the run-time routine MID_SET; LSET and RSET
// store a string into one, keeping its length, through LSET_S.
#include <string>

#include "analysis/declared.h"
#include "analysis/tokenizer.h"
#include "analysis/types.h"
#include "core/basic_string.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/translator.h"
#include "expr/expr.h"
#include "expr/expr_text.h"
#include "expr/string_expr.h"
#include "stmt/console.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

// Position just after the parenthesis that closes the one at `open`, or 0.
std::size_t afterClosingParen(const std::string& text, std::size_t open) {
  std::size_t close = closingParen(text, open);
  return close == std::string::npos ? 0 : close + 1;
}

[[noreturn]] void midSyntax(Translator& t) {
  fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " :" + t.stmt +
                  "\nvorn: MID$ statement: MID$(variable, start[, length]) = text");
}

std::string numeric(Translator& t, std::string text) {
  rewriteArithmetic(t, text);
  rewriteSubscripts(t, text);
  return text;
}

// Position of the '=' outside parentheses and literals, or npos.
std::size_t assignmentEquals(const std::string& text) {
  std::size_t equals = std::string::npos;
  forEachTopLevelPiece(text, [](char c) { return c == '='; }, [&](std::string_view, std::size_t end) {
    if (end < text.size()) equals = end;
    return false;
  });
  return equals;
}

[[noreturn]] void justifyError(Translator& t, const std::string& why) {
  fatal(t, 1, "vorn: " + why + " in line No" + fmtD(t.lineNumber) + " :" + t.stmt);
}

}  // namespace

// LSET a$ = "x"          ->  LSET_S(a$, -1, "x", 0);
// RSET f$ = b$ + "x"     ->  LSET_S(f$, 10, CAT_S(2, b$, "x"), 1);  (f$ AS STRING * 10)
void translateJustify(Translator& t) {
  const std::string& s = t.stmt;
  std::size_t equals = assignmentEquals(s);
  if (equals == std::string::npos) justifyError(t, "SYNTAX ERROR");
  std::string target = trimmed(s.substr(5, equals - 5));
  std::string value = trimmed(s.substr(equals + 1));
  if (target.empty() || value.empty()) justifyError(t, "SYNTAX ERROR");
  int code = vartyp(t, target);
  if (code == kRecord || code == kRecordElem)
    justifyError(t, "LSET and RSET of a whole record cannot be translated");
  if ((code != kString && code != kStringElem) || !isStringText(t, value))
    justifyError(t, "Type mismatch");
  std::string length;
  if (!fixedStringLength(t, target, length)) length = "-1";
  rewriteSubscripts(t, target);
  rewriteSubscripts(t, value);
  value = cStringValue(t, value);
  emitIndented(t, "LSET_S(" + target + ", " + length + ", " + value + ", " +
                      (s[0] == 'R' ? "1" : "0") + ");" + t.sourceComment);
  markUsed(t, Routine::LSET_S);
  t.handled = true;
}

// MID$(a$, 3, 2) = "xy"  ->  MID_SET(a$, 3, 2, "xy");
// MID$(a$, 3) = b$ + c$  ->  sprintf(tws__S,"%s%s",b$,c$); MID_SET(a$, 3, LMAX, tws__S);
void translateMidAssign(Translator& t) {
  const std::string& s = t.stmt;
  std::size_t close = afterClosingParen(s, 4);
  if (close == 0) midSyntax(t);
  std::string rest = trimmed(s.substr(close));
  if (rest.empty() || rest[0] != '=') midSyntax(t);
  int count = tokenix(t, s.substr(5, close - 6), ',');
  if (count != 2 && count != 3) midSyntax(t);
  std::string target = trimmed(t.tmp[1]);
  std::string start = trimmed(t.tmp[2]);
  std::string length = count == 3 ? trimmed(t.tmp[3]) : "";
  rewriteSubscripts(t, target);
  start = numeric(t, start);
  length = length.empty() ? "LMAX" : numeric(t, length);
  std::string value = trimmed(rest.substr(1));
  if (tokenix(t, value, '+') > 1) {
    stagestr(t, value);
    value = "tws__S";
  } else {
    rewriteSubscripts(t, value);
  }
  emitIndented(t, "MID_SET(" + target + ", " + start + ", " + length + ", " + value + ");" +
                      t.sourceComment);
  markUsed(t, Routine::MID_SET);
  t.handled = true;
}

}  // namespace vorn
