// WRITE and WRITE #n: items separated by commas, strings in quotes,
// numbers without blanks through the run-time routine WRITE_num (under -Q
// QuickBASIC's values in its digits, qb__wstr, written by qb__write, which
// keeps the stream's column). The quotes are written as \042, so that the
// name renaming, which knows no escaped quotes, keeps seeing the format as
// one literal.
#include "stmt/write.h"

#include <optional>
#include <string>

#include "analysis/tokenizer.h"
#include "analysis/types.h"
#include "core/basic_string.h"
#include "core/output.h"
#include "core/translator.h"
#include "expr/expr.h"
#include "stmt/qb_console.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

bool isWholeNumber(int code) {
  return code == kInteger || code == kLong || code == kIntElem || code == kLongElem ||
         code == kShortElem || code == kByte || code == kByteElem;
}

// Adds the conversion and arguments of one item.
void addWriteItem(Translator& t, std::string item, std::string& format, std::string& args) {
  int code = vartyp(t, item);
  if (code == kStringExpr) {
    format += "\\042";
    int count = tokenix(t, item, '+');
    for (int i = 1; i <= count; ++i) {
      std::string operand = trimmed(t.tmp[i]);
      rewriteSubscripts(t, operand);
      format += "%s";
      args += "," + operand;
    }
    format += "\\042";
    return;
  }
  if (t.opt.qb && !t.qbGraphics) {
    if (std::optional<std::string> number = qbWriteNumber(t, item)) {
      format += "%s";
      args += "," + *number;
      return;
    }
  }
  rewriteArithmetic(t, item);
  rewriteSubscripts(t, item);
  if (code == kString || code == kStringElem) {
    format += "\\042%s\\042";
    args += "," + item;
    return;
  }
  // 1E7 reads as a whole number, but is a single-precision literal.
  bool exponent = !item.empty() && isDigit(item[0]) && item.find_first_of("EeDd") != std::string::npos;
  const char* digits = isWholeNumber(code) && !exponent ? "0"
                       : (code == kDouble || code == kDoubleElem) ? "16" : "7";
  format += "%s";
  args += ",WRITE_num((double)(" + item + "), " + digits + ")";
  markUsed(t, Routine::WRITE_num);
  t.hdr.stringRing = true;
}

}  // namespace

void translateWriteList(Translator& t, const std::string& stream, const std::string& list) {
  std::string format, args;
  bool quote = false;
  int depth = 0;
  std::string item;
  std::string text = list + ",";
  bool first = true;
  for (char c : text) {
    if (c == '"') quote = !quote;
    if (!quote && c == '(') ++depth;
    if (!quote && c == ')') --depth;
    if (quote || depth != 0 || c != ',') {
      item += c;
      continue;
    }
    std::string piece = trimmed(item);
    item.clear();
    if (piece.empty() && list.empty()) break;
    if (!first) format += ",";
    first = false;
    addWriteItem(t, piece, format, args);
  }
  bool qb = t.opt.qb && !t.qbGraphics;
  if (qb) markUsed(t, Routine::qb_print);
  emitIndented(t, (qb ? "qb__write(" : "fprintf(") + stream + ",\"" + format + "\\n\"" + args +
                      ");" + t.sourceComment);
  t.handled = true;
}

// WRITE 1, "a b", x#  ->  fprintf(stdout,"%s,\"%s\",%s\n",WRITE_num((double)(1), 0),"a b",
//                                 WRITE_num((double)(x#), 16));
void translateWrite(Translator& t) {
  if (t.stmt != "WRITE" && !startsWith(t.stmt, "WRITE ")) return;
  std::string s = t.stmt;
  dblslash(s);
  translateWriteList(t, "stdout", trimmed(s.substr(5)));
}

}  // namespace vorn
