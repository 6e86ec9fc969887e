// PRINT, PRINT #, INPUT and INPUT # for -Q: the items become calls of the
// run-time routines that format numbers as QuickBASIC does and keep each
// stream's column for the print zones, TAB and SPC; INPUT reads fields as
// QuickBASIC splits them. A list these forms do not read is left to the
// default translation.
#include "stmt/qb_console.h"

#include <optional>
#include <string>
#include <vector>

#include "analysis/declared.h"
#include "analysis/tokenizer.h"
#include "analysis/types.h"
#include "core/basic_string.h"
#include "core/translator.h"
#include "expr/expr.h"
#include "expr/qb_expr.h"

namespace vorn {

namespace {

// One print item as a call, or nothing.
std::optional<std::string> printCall(Translator& t, const std::string& stream,
                                     const std::string& item) {
  for (const char* f : {"TAB(", "SPC("}) {
    if (!startsWith(item, f) || item.back() != ')') continue;
    std::optional<QbValue> n = qbExpression(t, item.substr(3));
    if (!n || n->type == QbType::String) return std::nullopt;
    std::string name = f[0] == 'T' ? "qb__ftab(" : "qb__fspc(";
    return name + stream + ", " + qbConvert(t, *n, QbType::Integer) + ")";
  }
  std::optional<QbValue> v = qbExpression(t, item);
  if (!v) return std::nullopt;
  if (!v->truth && v->type == QbType::String) {
    std::string c = t.scope == 0 && v->c == "COMMAND$" ? "COMMAND$(n__arg, argv)" : v->c;
    return "qb__ps(" + stream + ", " + c + ")";
  }
  QbType type = v->truth ? QbType::Integer : v->type;
  return "qb__pn(" + stream + ", " + qbValueText(*v) + ", " + std::to_string(qbDigits(type)) + ")";
}

// A string concatenation prints operand by operand.
std::optional<std::string> itemCalls(Translator& t, const std::string& stream,
                                     const std::string& item) {
  if (std::optional<std::string> one = printCall(t, stream, item)) return one;
  if (vartyp(t, item) != kStringExpr) return std::nullopt;
  std::string calls;
  for (const std::string& operand : splitItems(t, item, '+')) {
    std::optional<std::string> c = printCall(t, stream, operand);
    if (!c || !startsWith(*c, "qb__ps(")) return std::nullopt;
    calls += (calls.empty() ? "" : ", ") + *c;
  }
  return calls;
}

}  // namespace

// PRINT "x="; X, -> qb__ps(stdout, "x="), qb__pn(stdout, X, 7), qb__zone(stdout);
std::optional<std::string> qbPrintCalls(Translator& t, const std::string& stream,
                                        const std::string& list) {
  if (startsWith(list, "USING")) return std::nullopt;
  std::vector<std::string> calls;
  bool inString = false;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t p = 0; p <= list.size(); ++p) {
    char c = p < list.size() ? list[p] : ';';
    if (c == '"') inString = !inString;
    if (inString) continue;
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth != 0 || (c != ';' && c != ',')) continue;
    std::string item = trimmed(list.substr(start, p - start));
    if (!item.empty()) {
      std::optional<std::string> call = itemCalls(t, stream, item);
      if (!call) return std::nullopt;
      calls.push_back(*call);
    }
    if (c == ',') calls.push_back("qb__zone(" + stream + ")");
    start = p + 1;
  }
  std::string item = trimmed(list);
  bool open = !item.empty() && (item.back() == ';' || item.back() == ',');
  if (!open) calls.push_back("qb__nl(" + stream + ")");
  std::string text;
  for (const std::string& c : calls) text += (text.empty() ? "" : ", ") + c;
  text += ";";
  rewriteSubscripts(t, text);
  markUsed(t, Routine::qb_print);
  return text;
}

std::optional<std::string> qbWriteNumber(Translator& t, const std::string& item) {
  std::optional<QbValue> v = qbExpression(t, item);
  if (!v || (!v->truth && v->type == QbType::String)) return std::nullopt;
  QbType type = v->truth ? QbType::Integer : v->type;
  std::string text = "qb__wstr(" + qbValueText(*v) + ", " + std::to_string(qbDigits(type)) + ")";
  rewriteSubscripts(t, text);
  markUsed(t, Routine::qb_print);
  return text;
}

namespace {

// The run-time letter of an input variable: s, i, l, f or d.
char inputKind(Translator& t, const std::string& item) {
  switch (vartyp(t, item)) {
    case kString: case kStringElem: return 's';
    case kInteger: case kIntElem: return 'i';
    case kLong: case kLongElem: return 'l';
    case kSingle: case kSingleElem: return 'f';
    case kDouble: case kDoubleElem: return 'd';
    default: return '\0';
  }
}

}  // namespace

std::optional<QbInputList> qbInputList(Translator& t, const std::string& list) {
  QbInputList in;
  for (const std::string& item : splitItems(t, list, ',')) {
    char kind = inputKind(t, item);
    if (kind == '\0') return std::nullopt;
    // A STRING * n is shorter than LMAX: the default reading cuts or pads it.
    std::string length;
    if (kind == 's' && fixedStringLength(t, item, length)) return std::nullopt;
    in.kinds += kind;
    in.args += (kind == 's' ? ", " : ", &") + item;
  }
  if (in.kinds.empty() || in.kinds.size() > 32) return std::nullopt;
  rewriteSubscripts(t, in.args);
  markUsed(t, Routine::qb_input);
  t.hdr.math = true;
  return in;
}

}  // namespace vorn
