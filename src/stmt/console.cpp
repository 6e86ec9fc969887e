// Console statements: PRINT and EPRINT become printf and fprintf(stderr,
// ...), INPUT a read loop over the run-time routine INPUT with a re-prompt,
// LOCATE, COLOR and CLS ANSI escape sequences or run-time calls. Also the
// print-list and input-list formats that the file, system and graphics
// statements reuse.
#include "stmt/console.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/basic_string.h"
#include "analysis/declared.h"
#include "analysis/tokenizer.h"
#include "analysis/types.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/run_error.h"
#include "core/translator.h"
#include "expr/expr.h"
#include "expr/expr_text.h"
#include "stmt/qb_console.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

// The conversions of one print group: after a "," (a 14-column field) and
// after a ";".
struct Conversion {
  const char* field;
  const char* packed;
};

static const Conversion kIntegerConversion{" %-14d", "% d "};
// A long value needs a long conversion; the cast covers calls such as LEN
// whose C value is an int although -l classes them as long.
static const Conversion kLongConversion{" %-14ld", "% ld "};
static const Conversion kStringConversion{"%-14s", "%s"};
static const Conversion kDoubleConversion{" %-14G", "% .16G "};
static const Conversion kSingleConversion{" %-14G", "% .7G "};

bool isIntegerValued(int code) {
  return code == kInteger || code == kByte || code == kShortElem || code == kIntElem ||
         code == kByteElem;
}

bool isLongValued(int code) { return code == kLong || code == kLongElem; }

bool isStringCode(int code) { return code == kString || code == kStringElem; }

// Calls whose C value is a float or a double: the single-precision array
// elements of the scope, the program's FUNCTIONs and the floating
// intrinsics. Any other call (MIN, MAX, EXISTS, a parenthesised
// expression, a signed call) has a C type the classifier does not know.
bool isFloatingCall(const Translator& t, std::string_view item) {
  static constexpr std::string_view kFloating[] = {"fabs", "atan", "sqrt", "log", "sin",
                                                   "cos",  "Sqr",  "Log",  "Exp", "tan",
                                                   "exp",  "VAL",  "SGN",  "RND", "TIMER"};
  std::size_t paren = item.find('(');
  if (paren == std::string_view::npos || paren == 0) return false;
  std::string_view name = item.substr(0, paren);
  for (const std::string& array : t.arrayNames)
    if (array.size() == paren + 1 && item.substr(0, paren + 1) == array) return true;
  for (int s = 1; s <= t.subCount && s <= kMaxSubs; ++s)
    if (t.scopes[s].isFunction && t.scopes[s].name == name) return true;
  for (std::string_view f : kFloating)
    if (name == f) return true;
  return false;
}

// Position of the first relational operator outside strings and
// parentheses, or npos: such an item is a comparison.
std::size_t comparisonAt(std::string_view item) {
  bool inString = false;
  int depth = 0;
  for (std::size_t i = 0; i < item.size(); ++i) {
    char c = item[i];
    if (c == '"') inString = !inString;
    if (inString) continue;
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth == 0 && (c == '=' || c == '<' || c == '>')) return i;
  }
  return std::string::npos;
}

// The logical operators, which C has no operator for on numbers.
constexpr std::string_view kLogicalWords[] = {"AND", "OR", "XOR", "NOT", "EQV", "IMP"};

// Whether a logical operator starts at i, a blank or '(' or the end after it.
bool logicalWordAt(std::string_view item, std::size_t i) {
  char c = item[i];
  if (c != 'A' && c != 'O' && c != 'X' && c != 'N' && c != 'E' && c != 'I') return false;
  for (std::string_view w : kLogicalWords) {
    std::size_t end = i + w.size();
    if (item.substr(i, w.size()) == w &&
        (end == item.size() || item[end] == ' ' || item[end] == '('))
      return true;
  }
  return false;
}

bool isOperatorWord(std::string_view word) {
  // Operands, the most words, mostly begin with a letter no operator has.
  if (std::string_view("+-*/^\\M=<>AOXNEI").find(word[0]) == std::string_view::npos) return false;
  static constexpr std::string_view kOperators[] = {
      "+", "-", "*", "/", "^", "\\", "MOD", "=", "<", ">", "<>", "<=", ">="};
  for (std::string_view op : kOperators)
    if (word == op) return true;
  for (std::string_view op : kLogicalWords)
    if (word == op) return true;
  return false;
}

// What one scan of an item's top level (outside strings and parentheses)
// finds: a logical operator at the start of a word or two operands side by
// side with no operator joining them ("X Y"), which C cannot be given; and
// the first relational operator, which makes the item a comparison.
struct ItemShape {
  bool untranslatable = false;
  std::size_t comparison = std::string::npos;
};

// Whether the item holds a character the shape depends on: a blank, a
// quote or a relational operator. Without one, only a logical operator
// that the whole item begins with matters.
bool holdsShapeCharacter(std::string_view item) {
  static constexpr CharSet kShaping = charSet(" \"=<>");
  return holdsAny(item, kShaping);
}

// A string literal alone, "...", the commonest item with a quote.
bool isSoleLiteral(std::string_view item) {
  return item.size() >= 2 && item.front() == '"' && item.find('"', 1) == item.size() - 1;
}

// The characters the scan of an item's shape stops at: a logical operator
// can only begin the item or follow a blank of its top level, so those
// blanks look at the word after them.
constexpr CharSet kShapeScan = charSet(" \"=<>()");

ItemShape itemShape(std::string_view item) {
  ItemShape shape;
  if (isSoleLiteral(item)) return shape;
  if (logicalWordAt(item, 0)) return shape.untranslatable = true, shape;
  if (!holdsShapeCharacter(item)) return shape;
  bool inString = false, operandBefore = false;
  int depth = 0;
  std::size_t start = 0;
  // Two operands side by side, the second ending at `end`.
  auto operandsSideBySide = [&](std::size_t end) {
    std::string_view word = item.substr(start, end - start);
    start = end + 1;
    if (word.empty()) return false;
    bool op = isOperatorWord(word);
    if (!op && operandBefore) return true;
    operandBefore = !op;
    return false;
  };
  for (std::size_t i = 0; i < item.size(); ++i) {
    char c = item[i];
    if (!kShapeScan[static_cast<unsigned char>(c)]) continue;
    if (c == '"') inString = !inString;
    if (inString) continue;
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth != 0) continue;
    if (c == ' ') {
      if (operandsSideBySide(i) || (i + 1 < item.size() && logicalWordAt(item, i + 1)))
        return shape.untranslatable = true, shape;
    } else if (shape.comparison == std::string::npos && (c == '=' || c == '<' || c == '>')) {
      shape.comparison = i;
    }
  }
  if (!inString && depth == 0 && operandsSideBySide(item.size())) shape.untranslatable = true;
  return shape;
}

// "(...)" whose first parenthesis closes at its end.
bool isParenthesised(std::string_view item) {
  if (item.size() < 2 || item.front() != '(' || item.back() != ')') return false;
  bool inString = false;
  int depth = 0;
  for (std::size_t i = 0; i + 1 < item.size(); ++i) {
    char c = item[i];
    if (c == '"') inString = !inString;
    if (inString) continue;
    if (c == '(') ++depth;
    if (c == ')' && --depth == 0) return false;
  }
  return true;
}

// Whether the operator and EOF rewrites may change an item: they act at a
// call's '(' (STR$ and string arguments under -Q, EOF(n)), at '^', '!',
// '/', '\\', and at the words MOD and EOF. Most items are names and
// literals without any of these.
bool mayHoldOperators(std::string_view item) {
  static constexpr CharSet kActing = charSet("(^!/\\ME");
  return holdsAny(item, kActing);
}

template <typename... Pieces>
void appendAll(std::string& out, const Pieces&... pieces) {
  (out.append(std::string_view(pieces)), ...);
}

// The items of one print list are rewritten, one after the other, in a
// buffer the Translator keeps for them (no rewrite of an item writes a
// print list of its own); the conversions and arguments go straight into
// the format.
struct ItemWriter {
  Translator& t;
  PrintFormat& pf;
  bool integerSums;
  std::string& work;

  // The item after the rewrites of operators that arguments of calls and
  // subscripts may hold (^, MOD, a division) and of EOF(n), in `work`; an
  // item they can not change is itself.
  std::string_view withOperators(std::string_view item) {
    if (!mayHoldOperators(item)) return item;
    work.assign(item);
    rewriteArithmeticOperators(t, work);
    rewriteEofCalls(t, work);
    return work;
  }

  void add(const Conversion& c, bool field) {
    pf.format += field ? c.field : c.packed;
    pf.args += ',';
  }

  // The command-line arguments of the generated main.
  void addArgument(std::string_view arg) {
    if (t.scope == 0 && arg == "COMMAND$") pf.args += "COMMAND$(n__arg, argv)";
    else pf.args += arg;
  }

  void addThroughDbl(bool field, std::string_view arg) {
    t.hdr.doubleRing = true;
    t.hdr.anyRoutine = true;
    add(kSingleConversion, field);
    appendAll(pf.args, "DBL(", arg, ")");
  }

  void addStringPiece(std::string_view piece) {
    pf.format += "%s";
    pf.args += ',';
    addArgument(withOperators(piece));
  }

  void addStringExpression(std::string_view item, const std::vector<std::string>* operands) {
    if (operands) {
      for (const std::string& operand : *operands) addStringPiece(operand);
      return;
    }
    int count = tokenix(t, item, '+');
    for (int i = 1; i <= count; ++i) addStringPiece(t.tmp[i]);
  }

  // A comparison prints as BASIC gives it: -1 for true, 0 for false.
  void addComparison(std::string_view item, bool field) {
    work.assign(item);
    rewriteArithmeticOperators(t, work);
    rewriteLogical(t, work);
    add(kIntegerConversion, field);
    appendAll(pf.args, "-(", work, ")");
  }

  bool isIntegerSum(std::string_view item);
  void addParenthesised(std::string_view item, bool field);
  void addNumber(std::string_view item, int code, bool field);
  void addItem(std::string_view item, bool field, const KnownItem* known);
};

// An expression of integer variables and integer literals joined by +, -
// and * (in the editor's layout, one blank on each side): its value is an
// integer, printed as one without going through a double.
bool ItemWriter::isIntegerSum(std::string_view item) {
  std::size_t start = 0;
  bool operand = true;
  while (start <= item.size()) {
    std::size_t blank = item.find(' ', start);
    std::string_view word = item.substr(start, blank == std::string_view::npos
                                                   ? std::string_view::npos
                                                   : blank - start);
    if (operand) {
      bool literal = !word.empty() &&
                     word.find_first_not_of("0123456789") == std::string_view::npos &&
                     word.size() < 10;
      int code = kInteger;
      if (!literal) code = vartyp(t, work.assign(word));
      if (!(literal || code == kInteger || code == kLong)) return false;
    } else if (word != "+" && word != "-" && word != "*") {
      return false;
    }
    operand = !operand;
    if (blank == std::string_view::npos) return !operand;
    start = blank + 1;
  }
  return false;
}

// "(A$)" prints as A$, "(X > 1)" as the comparison; any other parenthesised
// number goes through a double.
void ItemWriter::addParenthesised(std::string_view item, bool field) {
  std::string inner = trimmed(item.substr(1, item.size() - 2));
  int code = vartyp(t, inner);
  if (comparisonAt(inner) != std::string::npos || isStringCode(code) || code == kStringExpr)
    return addItem(inner, field, nullptr);
  addThroughDbl(field, withOperators(item));
}

// An item of a numeric class: the conversion of its C type.
void ItemWriter::addNumber(std::string_view item, int code, bool field) {
  if (isIntegerValued(code)) {
    add(kIntegerConversion, field);
    pf.args += withOperators(item);
  } else if (isLongValued(code)) {
    add(kLongConversion, field);
    appendAll(pf.args, "(long)(", withOperators(item), ")");
  } else if (code == kDoubleElem || code == kDouble) {
    add(kDoubleConversion, field);
    pf.args += withOperators(item);
  } else if (code == kSingleElem && !isFloatingCall(t, item)) {
    addThroughDbl(field, withOperators(item));
  } else if (code == kSingleElem) {
    add(kSingleConversion, field);
    pf.args += withOperators(item);
  } else if (integerSums && isIntegerSum(item)) {
    add(kLongConversion, field);
    appendAll(pf.args, "(long)(", item, ")");
  } else {
    work.assign(item);
    rewriteArithmetic(t, work);
    addThroughDbl(field, work);
  }
}

// Adds the conversion and argument of one non-empty item.
void ItemWriter::addItem(std::string_view item, bool field, const KnownItem* known) {
  if (startsWith(item, "TAB("))
    fatal(t, 1, "vorn: TAB is not provided here (only in PRINT to the screen), in line No" +
                    fmtD(t.lineNumber) + " :" + t.stmt);
  ItemShape shape = itemShape(item);
  // C has no operator for BASIC's bitwise logic on numbers.
  if (shape.untranslatable) {
    cannotTranslate(t);
    shape.comparison = comparisonAt(item);
  }
  if (shape.comparison != std::string::npos) return addComparison(item, field);
  if (isParenthesised(item)) return addParenthesised(item, field);
  int code = known ? known->code : vartyp(t, work.assign(item));
  if (code == kStringExpr) return addStringExpression(item, known ? known->operands : nullptr);
  if (isStringCode(code)) {
    add(kStringConversion, field);
    return addArgument(withOperators(item));
  }
  if (isIntegerValued(code) || isLongValued(code) || code == kDoubleElem || code == kDouble ||
      code == kSingleElem || code == kNumericExpr)
    return addNumber(item, code, field);
  bool signedConst = (item[0] == '-' || item[0] == '+') &&
                     vartyp(t, work.assign(item.substr(1))) == kConstName;
  if (signedConst) return addThroughDbl(field, item);
  if (code == kConstName) {
    const ConstEntry* c = findConst(t, item);
    if (!c || !c->isString) return addThroughDbl(field, item);
    add(kStringConversion, field);
    pf.args += item;
    return;
  }
  add(kSingleConversion, field);
  pf.args += item;
}

// The characters the split of a print list looks at; the others, most of
// a list, it passes over.
constexpr CharSet kListCharacters = charSet("\"();,");

}  // namespace

// An empty item prints nothing after a ';' and an empty 14-column field
// after a ','; a list that ends with ',' keeps the line open after its
// field, as BASIC does.
PrintFormat printfmt(Translator& t, std::string& list, bool integerSums, const KnownItem* known) {
  PrintFormat pf;
  std::size_t whole = list.size();
  char last = list.empty() ? '\0' : list.back();
  if (last == ';' || last == ',') pf.newline = false;
  if (last != ';') list += ';';
  ItemWriter writer{t, pf, integerSums, t.printItemText};
  bool inString = false;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t p = 0; p < list.size(); ++p) {
    char c = list[p];
    if (!kListCharacters[static_cast<unsigned char>(c)]) continue;
    if (c == '"') inString = !inString;
    if (inString) continue;
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth != 0 || (c != ';' && c != ',')) continue;
    std::string_view item = trimmedView(std::string_view(list).substr(start, p - start));
    bool field = c == ',';
    // The whole list, with no blank around it, is the item `known` tells of.
    bool isWhole = start == 0 && item.size() == whole;
    if (!item.empty()) writer.addItem(item, field, isWhole ? known : nullptr);
    else if (field) pf.format += "%-14s", pf.args += ",\"\"";
    start = p + 1;
  }
  return pf;
}

// Number of "%s" that make up the whole format, or -1.
static int stringPieces(const std::string& format) {
  if (format.size() % 2 != 0) return -1;
  for (std::size_t i = 0; i < format.size(); i += 2)
    if (format.compare(i, 2, "%s") != 0) return -1;
  return static_cast<int>(format.size() / 2);
}

void appendJoinStatement(Translator& t, std::string& out, std::string_view dest,
                         const PrintFormat& pf, bool append) {
  int pieces = stringPieces(pf.format);
  std::string number = std::to_string(t.lineNumber);
  if (pieces == 1 && append) {
    markUsed(t, Routine::s_append1);
    return appendAll(out, "s__append1(", dest, ", ", number, pf.args, ");");
  }
  if (pieces >= 0) {
    markUsed(t, Routine::s_join);
    return appendAll(out, append ? "s__append(" : "s__join(", dest, ", ", number, ", ",
                     std::to_string(pieces), pf.args, ");");
  }
  std::string at = append ? concat(dest, " + strlen(", dest, ")") : std::string(dest);
  std::string room = append ? concat("LMAX - strlen(", dest, ")") : "LMAX";
  appendAll(out, "if (snprintf(", at, ", ", room, ", \"", pf.format, "\"", pf.args, ") >= ", room,
            ") ", runErrorCall(t, kErrStringTooLong), ";");
}

std::string joinStatement(Translator& t, const std::string& dest, const PrintFormat& pf,
                          bool append) {
  std::string out;
  appendJoinStatement(t, out, dest, pf, append);
  return out;
}

// F$ + ".dat" -> s__join(tws__S, line, 2, F$, ".dat");
void stagestr(Translator& t, const std::string& expression) {
  std::string list = expression;
  PrintFormat pf = printfmt(t, list);
  rewriteSubscripts(t, pf.args);
  emitIndented(t, joinStatement(t, "tws__S", pf));
  t.hdr.textBuffer = true;
}

namespace {

// The scanf conversion of a TypeCode (an array element converts like its
// scalar); empty for a class that has none.
std::string inputConversion(int code) {
  if (code == kShortElem) return "%hd";
  if (code == kByte || code == kByteElem) return "%hhu";
  if (code > 10) code -= 10;
  if (code == kLong) return "%ld";
  if (code >= 0 && code <= 1) return "%d";
  if (code == kSingle) return "%f";
  if (code == kDouble) return "%le";
  if (code == kString) return "%s";
  return "";
}

// An item that nothing can be read into: the statement cannot be written.
[[noreturn]] void inputFormatError(Translator& t, const std::string& item) {
  fatal(t, 1, "vorn: inputfmt: Error in input format of " + item + "in line No" +
                  fmtD(t.lineNumber) + " ");
}

}  // namespace

// An item with no conversion (an expression, a CONST name) stops the run.
InputFormat inputfmt(Translator& t, const std::string& list, bool console) {
  InputFormat in;
  int count = tokenix(t, list, ',', ';');
  std::vector<std::string> items(t.tmp.begin() + 1, t.tmp.begin() + 1 + count);
  in.count = count;
  if (count == 1 && isStringCode(vartyp(t, items[0]))) {
    in.args = list;
    in.count = -1;
    return in;
  }
  const std::string separator = console ? " ," : "  ";
  for (const std::string& item : items) {
    int code = vartyp(t, item);
    std::string conversion = inputConversion(code);
    // A string item takes no more than its storage holds: on the keyboard
    // everything up to the next comma (the line has at most 254
    // characters), in a file one word of at most 1023.
    bool isString = conversion == "%s";
    if (isString) conversion = console ? " %254[^,]" : "%1023s";
    if (code == kEmpty || conversion.empty()) inputFormatError(t, item);
    in.format += separator + conversion;
    std::string length;
    if (isString && fixedStringLength(t, item, length)) {
      // A STRING * n is read whole, then cut or padded.
      in.args += ",i__fix[" + std::to_string(in.fixed.size()) + "]";
      in.fixed.emplace_back(item, length);
      continue;
    }
    in.args += (isString ? "," : ",&") + item;
    if (std::optional<IntegerRange> range = integerRangeOf(code)) {
      in.rangeChecks += concat(" || q__inr(", item, ", ", rangeBounds(*range), ")");
      in.rangeErrors += concat(" q__rng(", item, ", ", rangeBounds(*range), ", ",
                               std::to_string(t.lineNumber), ");");
    }
  }
  in.format = basic::mid(in.format, 3);
  return in;
}

void openFixedTargets(Translator& t, const InputFormat& in) {
  if (in.fixed.empty()) return;
  emitIndented(t, "{ char i__fix[" + std::to_string(in.fixed.size()) + "][LMAX] = {{0}};");
}

void closeFixedTargets(Translator& t, const InputFormat& in) {
  if (in.fixed.empty()) return;
  markUsed(t, Routine::FIXSET);
  for (std::size_t k = 0; k < in.fixed.size(); ++k) {
    std::string target = in.fixed[k].first;
    rewriteSubscripts(t, target);
    emitIndented(t, "  qb__fixset(" + target + ", " + in.fixed[k].second + ", i__fix[" +
                        std::to_string(k) + "]);");
  }
  emitIndented(t, "}");
}

// PRINT "x ="; X -> printf("%s% .7G \n","x =",X);
// EPRINT "Error" -> fprintf(stderr,"%s\n","Error");
namespace {

std::string numericArgument(Translator& t, std::string text);

// A TAB item at the top level of the print list.
bool printsTab(const std::string& stmt) {
  bool quote = false;
  int depth = 0;
  for (std::size_t p = 0; p < stmt.size(); ++p) {
    char c = stmt[p];
    if (c == '"') quote = !quote;
    if (quote) continue;
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth == 0 && stmt.compare(p, 4, "TAB(") == 0 && (p == 0 || !isLetter(stmt[p - 1])))
      return true;
  }
  return false;
}

// Whether a name is a FUNCTION of the program's. A name no SUB's name
// begins like is looked for no further; the table of names tells the rest,
// unless the name it finds is a SUB's, which another scope may share.
bool namesFunction(const Translator& t, std::string_view name) {
  if (!t.subByName.empty()) {
    if (!t.subInitials[static_cast<unsigned char>(name[0])]) return false;
    auto found = t.subByName.find(std::string(name));
    if (found == t.subByName.end()) return false;
    if (t.scopes[found->second].isFunction) return true;
  }
  for (int i = 1; i <= t.subCount; ++i)
    if (t.scopes[i].isFunction && t.scopes[i].name == name) return true;
  return false;
}

// Whether a print list calls a FUNCTION or DEF FN of the program, which
// may change what another item prints.
bool callsProcedure(const Translator& t, std::string_view list) {
  for (std::size_t p = 0; p < list.size(); ++p) {
    // A literal names nothing: the search goes on after its closing quote.
    if (list[p] == '"') {
      p = list.find('"', p + 1);
      if (p == std::string_view::npos) return false;
      continue;
    }
    if (!isLetter(list[p]) || (p > 0 && (isLetter(list[p - 1]) || isDigit(list[p - 1]))))
      continue;
    std::size_t end = p;
    while (end < list.size() && (isLetter(list[end]) || isDigit(list[end]) || list[end] == '.'))
      ++end;
    if (end < list.size() && std::string_view("%&!#$").find(list[end]) != std::string_view::npos)
      ++end;
    std::string_view name = list.substr(p, end - p);
    if (name.size() > 2 && (name.compare(0, 2, "FN") == 0 || name.compare(0, 2, "fn") == 0))
      return true;
    if (namesFunction(t, name)) return true;
    p = end - 1;
  }
  return false;
}

// The items of a print list that hold something (separators between
// them at the top level, outside strings and parentheses).
int printItemCount(std::string_view list) {
  bool quote = false, filled = false;
  int depth = 0, count = 0;
  for (char c : list) {
    if (c == '"') quote = !quote;
    if (!quote && c == '(') ++depth;
    if (!quote && c == ')') --depth;
    if (!quote && depth == 0 && (c == ';' || c == ',')) {
      count += filled;
      filled = false;
    } else if (c != ' ') {
      filled = true;
    }
  }
  return count + filled;
}

}  // namespace

bool printsInOrder(const Translator& t, std::string_view list) {
  return printItemCount(list) > 1 && callsProcedure(t, list);
}

namespace {

// Writes one print call for a piece of the list; `list` ends with ';'
// unless the piece ends the statement.
void printPiece(Translator& t, const std::string& call, std::string list, bool last,
                bool integerSums) {
  if (trimmed(list).empty()) {
    if (last) emitIndented(t, call + "\"\\n\");");
    return;
  }
  PrintFormat pf = printfmt(t, list, integerSums);
  rewriteSubscripts(t, pf.args);
  if (pf.newline && last) pf.format += "\\n";
  emitIndented(t, concat(call, "\"", pf.format, "\"", pf.args, ");"));
}

}  // namespace

// PRINT a$; TAB(20); b  ->  qb__printf("%s",a$); qb__tab((int)(20)); qb__printf(...);
// TAB needs the column that the items before it reach, so they are
// printed first. With `eachItem` every item gets a call of its own, in
// the list's order: C evaluates the arguments of one call in any order,
// BASIC from left to right, and a FUNCTION among them may change the rest.
void printInPieces(Translator& t, const std::string& call, const std::string& list,
                   bool eachItem, bool integerSums) {
  if (!t.sourceComment.empty()) emitIndented(t, t.sourceComment);
  std::string piece;
  auto isSeparator = [](char c) { return c == ';' || c == ','; };
  forEachTopLevelPiece(list, isSeparator, [&](std::string_view text, std::size_t end) {
    bool last = end == list.size();
    std::string item = trimmed(text);
    if (startsWith(item, "TAB(") && item.back() == ')' && call == "qb__printf(") {
      printPiece(t, call, piece, false, integerSums);
      piece.clear();
      emitIndented(t, "qb__tab((int)(" + numericArgument(t, item.substr(4, item.size() - 5)) + "));");
      return true;
    }
    piece += text;
    if (!last) piece += list[end];
    if (eachItem && !last && !item.empty()) {
      printPiece(t, call, piece, false, integerSums);
      piece.clear();
    }
    return true;
  });
  if (!list.empty() && (list.back() == ';' || list.back() == ',') && trimmed(piece).empty())
    return void(t.handled = true);
  printPiece(t, call, piece, true, integerSums);
  t.handled = true;
}


void translatePrint(Translator& t) {
  // The -Q print calls write to a stream; a graphics screen keeps the
  // library's printing below.
  if (t.opt.qb && !t.qbGraphics) {
    std::string stream = charAt(t.stmt, 1) == 'E' ? "stderr" : "stdout";
    std::string list = t.stmt == "PRINT" || t.stmt == "EPRINT" ? "" : trimmed(basic::mid(t.stmt, 7));
    if (std::optional<std::string> calls = qbPrintCalls(t, stream, list)) {
      emitIndented(t, *calls + t.sourceComment);
      t.handled = true;
      return;
    }
  }
  // On a graphics screen the library prints (on the terminal after SCREEN 0).
  std::string call = charAt(t.stmt, 1) == 'E'      ? "fprintf(stderr,"
                     : t.qbGraphics               ? "ixqprintf("
                     : used(t, Routine::CURSOR)   ? "qb__printf("
                                                  : "printf(";
  bool tab = call == "qb__printf(" && printsTab(t.stmt);
  if (tab || printsInOrder(t, basic::midView(t.stmt, 7))) {
    std::string text = t.stmt;
    dblslash(text);
    return printInPieces(t, call, trimmed(basic::mid(text, 7)), !tab, false);
  }
  PrintFormat pf;
  if (t.stmt == "PRINT" || t.stmt == "EPRINT") {
    pf.format = "\\n";
  } else {
    // dblslash changes nothing in a statement without a backslash.
    std::string slashed;
    std::string_view text = t.stmt;
    if (text.find('\\') != std::string_view::npos) {
      slashed = t.stmt;
      dblslash(slashed);
      text = slashed;
    }
    std::string list = std::move(t.printLine);
    list.assign(trimmedView(basic::midView(text, 7)));
    pf = printfmt(t, list);
    t.printLine = std::move(list);
    rewriteSubscripts(t, pf.args);
    if (pf.newline) pf.format += "\\n";
  }
  std::string line = std::move(t.printLine);
  line.clear();
  appendAll(line, call, "\"", pf.format, "\"", pf.args, ");", t.sourceComment);
  emitIndented(t, line);
  t.printLine = std::move(line);
  t.handled = true;
}

namespace {

[[noreturn]] void consoleSyntaxError(Translator& t, const std::string& why) {
  fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " " + ":" + t.stmt +
                  "\nvorn: " + why);
}

// The print column that zones and TAB count from follows the cursor.
void keepColumn(Translator& t, const std::string& column) {
  emitIndented(t, "qb__setcol(stdout, " + column + ");");
  markUsed(t, Routine::qb_print);
}

// A numeric argument: arithmetic and subscripts.
std::string numericArgument(Translator& t, std::string text) {
  dblslash(text);
  rewriteArithmetic(t, text);
  rewriteSubscripts(t, text);
  return text;
}

}  // namespace

// LOCATE 5, C% -> printf("\033[%d;%d;f",(int)(5),(int)(C%));
// LOCATE , 10, 0 -> LOCATE_at(-1, (int)(10), (int)(0));  (also in a program
// that follows the cursor)
void translateLocate(Translator& t) {
  std::vector<std::string> items = commaItems(basic::mid(t.stmt, 8));
  if (items.size() < 1 || items.size() > 3)
    consoleSyntaxError(t, "LOCATE [row] [, [column] [, cursor]]");
  bool open = false;
  for (const std::string& item : items) open = open || trimmed(item).empty();
  if (items.size() != 2 || open || used(t, Routine::CURSOR)) {
    items.resize(3);
    std::string args;
    for (const std::string& item : items)
      args += (args.empty() ? "" : ", ") +
              (trimmed(item).empty() ? std::string("-1") : "(int)(" + numericArgument(t, item) + ")");
    emitIndented(t, "LOCATE_at(" + args + ");" + t.sourceComment);
    if (t.opt.qb && !trimmed(items[1]).empty())
      keepColumn(t, "(int)(" + numericArgument(t, items[1]) + ")");
    markUsed(t, Routine::CURSOR);
    t.handled = true;
    return;
  }
  std::string row = numericArgument(t, items[0]);
  std::string column = numericArgument(t, items[1]);
  emitIndented(t, "printf(\"\\033[%d;%d;f\",(int)(" + row + "),(int)(" + column + "));" +
                      t.sourceComment);
  if (t.opt.qb) keepColumn(t, "(int)(" + column + ")");
  t.handled = true;
}

// COLOR 7, 1 -> COLOR((int)(7), (int)(1)); COLOR 14 -> COLOR((int)(14), -1);
// COLOR alone -> printf("\033[0m");
void translateColor(Translator& t) {
  std::string arguments = trimmed(basic::mid(t.stmt, 6));
  t.handled = true;
  if (arguments.empty()) {
    emitIndented(t, "printf(\"\\033[0m\");" + t.sourceComment);
    return;
  }
  std::vector<std::string> items = splitItems(t, arguments, ',');
  if (items.empty() || items.size() > 2)
    consoleSyntaxError(t, "Must be one or two arguments to COLOR!");
  std::string background = items.size() == 2 ? "(int)(" + numericArgument(t, items[1]) + ")" : "-1";
  emitIndented(t, "COLOR((int)(" + numericArgument(t, items[0]) + "), " + background + ");" +
                      t.sourceComment);
  markUsed(t, Routine::COLOR);
}

// CLS -> printf("\033[2J\033[H"); CLS 2 -> CLS((int)(2));
// In a program with VIEW PRINT: CLS -> qb__viewcls(-1); (its rows alone)
void translateCls(Translator& t) {
  std::string argument = trimmed(basic::mid(t.stmt, 4));
  if (used(t, Routine::VIEWPRINT)) {
    std::string call = "qb__viewcls(" +
                       (argument.empty() ? std::string("-1")
                                         : "(int)(" + numericArgument(t, argument) + ")") + ")";
    if (used(t, Routine::CURSOR)) call = "qb__row = " + call + "; qb__col = 1";
    emitIndented(t, call + ";" + t.sourceComment);
    if (t.opt.qb) keepColumn(t, "1");
    t.handled = true;
    return;
  }
  if (argument.empty()) {
    emitIndented(t, "printf(\"\\033[2J\\033[H\");" + t.sourceComment);
  } else {
    emitIndented(t, "CLS((int)(" + numericArgument(t, argument) + "));" + t.sourceComment);
    markUsed(t, Routine::CLS);
  }
  if (t.opt.qb) keepColumn(t, "1");
  if (used(t, Routine::CURSOR)) emitIndented(t, "qb__row = qb__col = 1;");
  t.handled = true;
}

namespace {

struct InputPrompt {
  std::string text = "\"\"";  // a C string literal
  long end = 6;               // position of its closing quote
};

// The quoted prompt after INPUT, its backslashes doubled.
InputPrompt findPrompt(const std::string& stmt) {
  InputPrompt prompt;
  long length = static_cast<long>(stmt.size());
  long p = 6;
  while (p < length && charAt(stmt, p) != '"') ++p;
  if (p >= length) return prompt;
  long e = p + 1;
  while (e < length && charAt(stmt, e) != '"') ++e;
  prompt.text = basic::mid(stmt, p, e - p + 1);
  dblslash(prompt.text);
  prompt.end = e;
  return prompt;
}

// ";" after the prompt asks for "? ", "," does not; without a prompt the
// "? " is printed. `p` ends on the first character of the input list.
std::string questionMarkFlag(const std::string& stmt, long& p) {
  long length = static_cast<long>(stmt.size());
  char c = charAt(stmt, p);
  std::string flag = c == ',' ? ",0" : ",1";
  while ((c == ' ' || c == ',' || c == ';') && p < length) {
    c = charAt(stmt, ++p);
    if (c == ';') flag = ",1";
  }
  return flag;
}

// The length of a STRING * n that INPUT reads alone, or "" (among
// several items inputfmt reads it through i__fix).
std::string fixedInputTarget(Translator& t, const std::string& targets, bool alone) {
  std::string length;
  if (alone && fixedStringLength(t, trimmed(targets), length)) return length;
  return "";
}

}  // namespace

// -Q: INPUT "Age"; A% -> while(!qb__input(INPUT("Age",1), "i", &A%)) printf("Redo from start\n");
static bool qbInput(Translator& t, const std::string& read, const std::string& list) {
  std::optional<QbInputList> in = qbInputList(t, list);
  if (!in) return false;
  emitIndented(t, "while(!qb__input(" + read + ", \"" + in->kinds + "\"" + in->args +
                      ")) printf(\"Redo from start\\n\");");
  keepColumn(t, "1");
  markUsed(t, Routine::INPUT);
  t.hdr.textBuffer = true;
  t.handled = true;
  return true;
}

// INPUT "Name"; N$ -> while(INPUT("Name",1) == NULL) printf("Redo from start:\n");
//                     strcpy(N$,tws__S);
// INPUT X, Y%      -> while((sscanf(INPUT("",1),"%f ,%d",&X,&Y%) != 2
//                            || q__inr(Y%, -32768L, 32767L)) && tws__S[0] != '\n')
//                     { printf("Redo from start:\n"); }
void translateInput(Translator& t) {
  if (!t.sourceComment.empty()) emitIndented(t, t.sourceComment);
  InputPrompt prompt = findPrompt(t.stmt);
  long p = prompt.end + 1;
  std::string flag = questionMarkFlag(t.stmt, p);
  std::string targets = basic::mid(t.stmt, p);
  InputFormat in = inputfmt(t, targets, true);
  rewriteSubscripts(t, in.args);
  std::string read = "INPUT(" + prompt.text + flag + ")";
  std::string length = fixedInputTarget(t, targets, in.count == -1);
  // On a graphics screen the line is typed into its window.
  std::string print = t.qbGraphics ? "ixqprintf(" : "printf(";
  if (t.qbGraphics) read = "ixqinput(tws__S," + prompt.text + flag + ")";
  if (t.opt.qb && !t.qbGraphics && qbInput(t, read, basic::mid(t.stmt, p))) return;
  if (in.count == -1) {
    emitIndented(t, "while(" + read + " == NULL) " + print + "\"Redo from start:\\n\");");
    if (!length.empty()) {
      // A STRING * n takes the line cut or padded.
      markUsed(t, Routine::FIXSET);
      emitIndented(t, "qb__fixset(" + in.args + ", " + length + ", tws__S);");
    } else {
      emitIndented(t, "strcpy(" + in.args + ",tws__S);");
    }
  } else {
    openFixedTargets(t, in);
    std::string scan = concat("sscanf(", read, ",\"", in.format, "\"", in.args, ") != ",
                              std::to_string(in.count));
    // A number outside its variable's range is asked for again.
    if (!in.rangeChecks.empty()) {
      rewriteSubscripts(t, in.rangeChecks);
      scan = concat("(", scan, " ", in.rangeChecks, ")");
      markUsed(t, Routine::q_inr);
    }
    emitIndented(t, "while(" + scan + " && tws__S[0] != '\\n')");
    emitIndented(t, "{ " + print + "\"Redo from start:\\n\"); }");
    closeFixedTargets(t, in);
  }
  markUsed(t, Routine::INPUT);
  t.hdr.textBuffer = true;
  t.handled = true;
}

}  // namespace vorn
