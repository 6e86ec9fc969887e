// String statements: the MID$ statement overwrites part of a string
// variable in place through the run-time routine MID_SET.
#include <string>

#include "analysis/tokenizer.h"
#include "core/basic_string.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/translator.h"
#include "expr/expr.h"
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

}  // namespace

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
