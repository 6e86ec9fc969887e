// PRINT USING and PRINT #n, USING: the format goes to the run-time routine
// once, then each item is printed into its field by its kind, and the
// text after the last field ends the statement.
#include "stmt/print_using.h"

#include <string>
#include <vector>

#include "analysis/tokenizer.h"
#include "analysis/types.h"
#include "core/basic_string.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/translator.h"
#include "expr/expr.h"
#include "stmt/console.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

// The pieces of a list separated by ';' or ',' at the top level; `open`
// tells whether the list ended with a separator.
std::vector<std::string> splitItems(const std::string& list, bool& open) {
  std::vector<std::string> items;
  std::string item;
  bool quote = false;
  int depth = 0;
  open = false;
  for (char c : list) {
    if (c == '"') quote = !quote;
    if (!quote && c == '(') ++depth;
    if (!quote && c == ')') --depth;
    if (!quote && depth == 0 && (c == ';' || c == ',')) {
      items.push_back(trimmed(item));
      item.clear();
      open = true;
      continue;
    }
    if (c != ' ' || !item.empty()) open = false;
    item += c;
  }
  if (!trimmed(item).empty()) items.push_back(trimmed(item));
  return items;
}

bool isStringItem(int code) {
  return code == kString || code == kStringElem || code == kStringExpr;
}

// A string expression is joined in tws__S first; the routine prints it
// before the next item is joined there.
std::string stringArgument(Translator& t, std::string item) {
  if (vartyp(t, item) == kStringExpr) {
    stagestr(t, item);
    return "tws__S";
  }
  rewriteSubscripts(t, item);
  return item;
}

// Single-precision values are rounded as singles, so that .255 is the
// single .254999995 that QuickBASIC rounds.
std::string numberArguments(Translator& t, std::string item) {
  int code = vartyp(t, item);
  rewriteArithmetic(t, item);
  rewriteSubscripts(t, item);
  if (code == kDouble || code == kDoubleElem) return "(double)(" + item + "), 1";
  if (code == kInteger || code == kLong || code == kIntElem || code == kLongElem ||
      code == kShortElem || code == kByte || code == kByteElem)
    return "(double)(" + item + "), 0";
  return "(float)(" + item + "), 0";
}

[[noreturn]] void usingSyntax(Translator& t) {
  fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " :" + t.stmt +
                  "\nvorn: PRINT USING format; item [; item]...");
}

}  // namespace

// PRINT USING "##.##"; x; n$  ->  USING_begin("##.##");
//   USING_num(stdout, (float)(x), 0); USING_str(stdout, n$); USING_end(stdout, 1);
void translateUsing(Translator& t, const std::string& stream, const std::string& list) {
  bool open;
  std::vector<std::string> items = splitItems(list, open);
  if (items.size() < 2) usingSyntax(t);
  if (!t.sourceComment.empty()) emitIndented(t, t.sourceComment);
  std::string format = items[0];
  if (vartyp(t, format) == kStringExpr) {
    stagestr(t, format);
    format = "tws__S";
  } else {
    rewriteSubscripts(t, format);
  }
  emitIndented(t, "USING_begin(" + format + ");");
  for (std::size_t i = 1; i < items.size(); ++i) {
    if (items[i].empty()) continue;
    if (isStringItem(vartyp(t, items[i])))
      emitIndented(t, "USING_str(" + stream + ", " + stringArgument(t, items[i]) + ");");
    else
      emitIndented(t, "USING_num(" + stream + ", " + numberArguments(t, items[i]) + ");");
  }
  emitIndented(t, "USING_end(" + stream + ", " + (open ? "0" : "1") + ");");
  markUsed(t, Routine::USING);
  // -Q: the routines keep the stream's column through the print routines.
  if (t.opt.qb) markUsed(t, Routine::qb_print);
  t.hdr.math = true;
  t.handled = true;
}

// PRINT USING fmt$; items
void translatePrintUsing(Translator& t) {
  std::string s = t.stmt;
  dblslash(s);
  translateUsing(t, "stdout", trimmed(s.substr(std::string("PRINT USING").size())));
}

}  // namespace vorn
