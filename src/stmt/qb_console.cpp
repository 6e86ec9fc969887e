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
#include "expr/expr_text.h"
#include "expr/qb_expr.h"

namespace vorn {

namespace {

template <typename... Pieces>
void appendAll(std::string& out, const Pieces&... pieces) {
  (out.append(std::string_view(pieces)), ...);
}

// Appends one print item as a call to `out`; false (and nothing
// appended) when the item is none of these forms.
bool printCall(Translator& t, std::string_view stream, const std::string& item,
               std::string& out) {
  for (std::string_view f : {"TAB(", "SPC("}) {
    if (!startsWith(item, f) || item.back() != ')') continue;
    std::optional<QbValue> n = qbExpression(t, item.substr(3));
    if (!n || n->type == QbType::String) return false;
    appendAll(out, f[0] == 'T' ? "qb__ftab(" : "qb__fspc(", stream, ", ",
              qbConvert(t, *n, QbType::Integer), ")");
    return true;
  }
  std::optional<QbValue> v = qbExpression(t, item);
  if (!v) return false;
  if (!v->truth && v->type == QbType::String) {
    std::string_view c = v->c;
    if (t.scope == 0 && c == "COMMAND$") c = "COMMAND$(n__arg, argv)";
    appendAll(out, "qb__ps(", stream, ", ", c, ")");
    return true;
  }
  QbType type = v->truth ? QbType::Integer : v->type;
  appendAll(out, "qb__pn(", stream, ", ", qbValueText(*v), ", ", std::to_string(qbDigits(type)),
            ")");
  return true;
}

// A string concatenation prints operand by operand.
bool itemCalls(Translator& t, std::string_view stream, const std::string& item,
               std::string& out) {
  if (printCall(t, stream, item, out)) return true;
  if (vartyp(t, item) != kStringExpr) return false;
  bool first = true;
  for (const std::string& operand : splitItems(t, item, '+')) {
    if (!first) out += ", ";
    first = false;
    std::size_t at = out.size();
    if (!printCall(t, stream, operand, out) || out.compare(at, 7, "qb__ps(") != 0) return false;
  }
  return true;
}

}  // namespace

// PRINT "x="; X, -> qb__ps(stdout, "x="), qb__pn(stdout, X, 7), qb__zone(stdout);
// The calls are written one after the other into the statement's text.
std::optional<std::string> qbPrintCalls(Translator& t, const std::string& stream,
                                        const std::string& list) {
  if (startsWith(list, "USING")) return std::nullopt;
  std::string text, item;
  auto separate = [&] {
    if (!text.empty()) text += ", ";
  };
  bool readable = true;
  auto isSeparator = [](char c) { return c == ';' || c == ','; };
  forEachTopLevelPiece(list, isSeparator, [&](std::string_view piece, std::size_t end) {
    item.assign(trimmedView(piece));
    if (!item.empty()) {
      separate();
      if (!itemCalls(t, stream, item, text)) return readable = false;
    }
    if (end < list.size() && list[end] == ',') separate(), appendAll(text, "qb__zone(", stream, ")");
    return true;
  });
  if (!readable) return std::nullopt;
  std::string_view whole = trimmedView(list);
  bool open = !whole.empty() && (whole.back() == ';' || whole.back() == ',');
  if (!open) separate(), appendAll(text, "qb__nl(", stream, ")");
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
