// DATA, READ and RESTORE. The pre-scan gathers the DATA items of the whole
// program into one table, which the header writes as C strings; READ
// takes the next item at run time (qb__readnum checks that a number is
// written as one), RESTORE sets the position to the item a label starts.
#include <cctype>
#include <string>
#include <vector>

#include "core/basic_string.h"
#include "analysis/declared.h"
#include "analysis/tokenizer.h"
#include "analysis/types.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/translator.h"
#include "expr/expr.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

void useDataTable(Translator& t) {
  t.hdr.dataTable = true;
  markUsed(t, Routine::READ);
  markUsed(t, Routine::qb_error);
}

[[noreturn]] void readError(Translator& t, const std::string& item, const char* why) {
  fatal(t, 1, "ERROR: READ " + item + why + " in line No" + fmtD(t.lineNumber) + " :" + t.line);
}

// The C statement that reads into one target.
std::string readInto(Translator& t, const std::string& item) {
  std::string target = item;
  rewriteArithmeticOperators(t, target);
  rewriteSubscripts(t, target);
  std::string line = std::to_string(t.lineNumber);
  std::string length;
  switch (vartyp(t, item)) {
    case kString:
    case kStringElem:
      if (fixedStringLength(t, item, length))
        return concat("qb__fixset(", target, ", ", length, ", qb__readstr(", line, "));");
      return concat("strcpy(", target, ", qb__readstr(", line, "));");
    case kInteger:
    case kIntElem:
    case kShortElem:
      if (t.opt.longIntegers) return concat(target, " = qb__readint(-2147483647L-1, 2147483647L, ", line, ");");
      return concat(target, " = qb__readint(-32768L, 32767L, ", line, ");");
    case kLong:
    case kLongElem:
      return concat(target, " = qb__readint(-2147483647L-1, 2147483647L, ", line, ");");
    case kByte:
    case kByteElem:
      return concat(target, " = qb__readint(0L, 255L, ", line, ");");
    case kSingle:
    case kSingleElem:
    case kDouble:
    case kDoubleElem:
      return concat(target, " = qb__readnum(", line, ");");
    default:
      readError(t, item, ": only variables, array elements and fields can be read");
  }
}

}  // namespace

// DATA 1, "a" -> nothing in place: the items are in the header's table.
void translateData(Translator& t) {
  if (t.stmt != "DATA" && !startsWith(t.stmt, "DATA ")) return;
  t.handled = true;
}

// READ a, b$ -> a = qb__readnum(12); strcpy(b$, qb__readstr(12));
void translateRead(Translator& t) {
  t.handled = true;
  useDataTable(t);
  std::vector<std::string> items = splitItems(t, basic::mid(t.stmt, 6), ',');
  if (items.empty()) readError(t, "", ": nothing to read");
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::string text = readInto(t, items[i]);
    if (text.find("qb__fixset") != std::string::npos) markUsed(t, Routine::FIXSET);
    emitIndented(t, text + (i + 1 == items.size() ? t.sourceComment : ""));
  }
}

// RESTORE -> qb__datapos = 0;  RESTORE Second -> qb__datapos = 3;
void translateRestore(Translator& t) {
  t.handled = true;
  useDataTable(t);
  std::string label = trimmed(basic::mid(t.stmt, 8));
  int position = 0;
  if (!label.empty()) {
    std::string key;
    if (isDigit(label[0])) {
      key = std::to_string(basic::intVal(label));
    } else {
      for (char c : label) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    auto it = t.dataLabels.find(key);
    if (it == t.dataLabels.end())
      fatal(t, 1, "ERROR: RESTORE to the undefined label " + label + " in line No" +
                      fmtD(t.lineNumber) + " :" + t.line);
    position = it->second;
  }
  emitIndented(t, "qb__datapos = " + std::to_string(position) + ";" + t.sourceComment);
}

// The item as a C string literal.
std::string dataLiteral(const std::string& item) {
  std::string s = "\"";
  for (unsigned char c : item) {
    if (c == '\\' || c == '"' || c == '?') {
      s += '\\';
      s += static_cast<char>(c);
    } else if (c < 32 || c >= 127) {
      static const char digits[] = "01234567";
      s += '\\';
      s += digits[(c >> 6) & 7];
      s += digits[(c >> 3) & 7];
      s += digits[c & 7];
    } else {
      s += static_cast<char>(c);
    }
  }
  return s + "\"";
}

}  // namespace vorn
