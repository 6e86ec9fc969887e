// Logical and relational expressions, rewritten in place: = and <> become
// == and != (a strcmp test when the left operand is a string), OR, AND and
// NOT become ||, && and !, and EOF(n) a call of eof on the stream fp_n.
#include <array>
#include <vector>

#include "core/basic_string.h"
#include "core/file_numbers.h"
#include "analysis/types.h"
#include "core/messages.h"
#include "core/translator.h"
#include "expr/expr.h"
#include "expr/expr_text.h"
#include "expr/string_expr.h"

namespace vorn {

// A$ = "x" -> strcmp(A$, "x") == 0; A = B -> A == B. Only the left operand
// decides between the two forms.
[[noreturn]] static void stringExpressionError(Translator& t, const std::string& text) {
  fatal(t, 1, "ERROR in line No" + fmtD(t.lineNumber) + " \n" +
                  "string expressions not (yet) allowed in logical: " + text);
}

// Whether a '+' follows the right operand that ends at 1-based position
// `end`: a string comparison whose right side is a concatenation.
static bool concatenationFollows(const std::string& text, long end) {
  while (charAt(text, end) == ' ') ++end;
  return charAt(text, end) == '+';
}

// The "=" and "<>" forms; the left operand's TypeCode is taken from
// `compared` when that is the operand.
static void rewriteComparison(Translator& t, std::string& text, long& p, const std::string& op,
                              const ComparedOperand& compared) {
  bool isEqual = op == "=";
  // A numeric comparison needs its left operand alone.
  Operands o = findLeftOperandOf(t, text, p);
  int code = compared.known && compared.text == o.left ? compared.code : vartyp(t, o.left);
  if (code == kStringExpr) stringExpressionError(t, text);
  if (code == kString || code == kStringElem || (code == kConstName && isStringText(t, o.left))) {
    findRightOperandOf(text, p, isEqual ? 1 : 2, o);
    // strcmp takes one string on each side; a concatenation on the right
    // would be taken apart as C pointer arithmetic.
    if (concatenationFollows(text, o.rightEnd)) stringExpressionError(t, text);
    std::string test = "strcmp(" + o.left + ", " + o.right + ")" + (isEqual ? " == 0" : " != 0");
    spliceOperation(t, text, o, test);
    p += static_cast<long>(o.right.size()) + 14;
    return;
  }
  // The operator's characters give way to the C ones; the rest stays.
  text.replace(static_cast<std::size_t>(p - 1), isEqual ? 1 : 2, isEqual ? "==" : "!=");
  checkExpressionRoom(t, text);
  p += 1;
}

void rewriteComparison(Translator& t, std::string& text, long& p, const std::string& op) {
  rewriteComparison(t, text, p, op, ComparedOperand());
}

// A keyword counts only with no letter on either side; a missing
// neighbour counts as a blank.
static bool keywordAt(std::string_view text, long i, std::string_view word) {
  if (charAt(text, i) != word[0] || !textAt(text, i, word)) return false;
  char before = i > 1 ? charAt(text, i - 1) : ' ';
  char after = charAt(text, i + static_cast<long>(word.size()));
  return !isLetter(before) && !isLetter(after);
}

static void replaceAt(Translator& t, std::string& text, long i, long n, const std::string& with) {
  text.replace(static_cast<std::size_t>(i - 1), static_cast<std::size_t>(n), with);
  checkExpressionRoom(t, text);
}

// EOF(1) -> eof(fp_1): the file number is the text up to the matching
// ')', trimmed; a computed one may hold parentheses of its own.
static void rewriteEof(Translator& t, std::string& text, long i) {
  long length = static_cast<long>(text.size());
  long j = i + 4;
  for (int depth = 0; j < length && (charAt(text, j) != ')' || depth > 0); ++j) {
    if (charAt(text, j) == '(') ++depth;
    if (charAt(text, j) == ')') --depth;
  }
  std::string number = trimmed(basic::mid(text, i + 4, j - i - 4));
  // With RANDOM files about, the number tells the file's kind.
  if (t.recordFiles) {
    markUsed(t, Routine::RECORDS);
    replaceAt(t, text, i, j - i,
              "qb__eof(" + fileStreamText(t, number) + ", " + fileIndexText(t, number));
  } else {
    replaceAt(t, text, i, j - i, "eof(" + fileStreamText(t, number));
  }
}

// Rewrites one keyword at i when there is one; i may advance past it.
static void rewriteKeyword(Translator& t, std::string& text, long& i) {
  switch (charAt(text, i)) {
    case 'O':
      if (keywordAt(text, i, "OR")) replaceAt(t, text, i++, 2, "||");
      break;
    case 'A':
      if (keywordAt(text, i, "AND")) replaceAt(t, text, i++, 3, "&&");
      break;
    case 'N':
      if (keywordAt(text, i, "NOT")) replaceAt(t, text, i, 3, "!");
      break;
    case 'E':
      if (keywordAt(text, i, "EOF")) rewriteEof(t, text, i);
      break;
  }
}

void rewriteEofCalls(Translator& t, std::string& text) {
  if (text.find("EOF") == std::string::npos) return;
  bool quote = false;
  for (long i = 1; i <= static_cast<long>(text.size()); ++i) {
    char c = charAt(text, i);
    if (c == '"') quote = !quote;
    if (!quote && c == 'E' && keywordAt(text, i, "EOF")) rewriteEof(t, text, i);
  }
}

namespace {

// Splits [from, to) of `text` at its top-level "||" (outside strings and
// parentheses) and puts every part that holds a top-level "&&" in
// parentheses; then does the same inside each parenthesis.
std::string groupedAnds(const std::string& text) {
  std::vector<std::string> parts;
  std::vector<bool> hasAnd;
  std::string part;
  bool quote = false, partHasAnd = false;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\\' && quote) {
      part += c;
      if (i + 1 < text.size()) part += text[++i];
      continue;
    }
    if (c == '"') quote = !quote;
    if (!quote && depth == 0 && text.compare(i, 2, "||") == 0) {
      parts.push_back(part);
      hasAnd.push_back(partHasAnd);
      part.clear();
      partHasAnd = false;
      part += "||";
      ++i;
      parts.push_back(part);
      hasAnd.push_back(false);
      part.clear();
      continue;
    }
    if (!quote && c == '(') {
      // The inside of a parenthesis is a text of its own.
      int inner = 1;
      std::size_t j = i + 1;
      bool q = false;
      for (; j < text.size() && inner > 0; ++j) {
        if (text[j] == '\\' && q) { ++j; continue; }
        if (text[j] == '"') q = !q;
        if (q) continue;
        if (text[j] == '(') ++inner;
        if (text[j] == ')') --inner;
      }
      if (inner != 0) {
        part += text.substr(i);
        break;
      }
      part += "(" + groupedAnds(text.substr(i + 1, j - i - 2)) + ")";
      i = j - 1;
      continue;
    }
    if (!quote && text.compare(i, 2, "&&") == 0) partHasAnd = true;
    part += c;
  }
  parts.push_back(part);
  hasAnd.push_back(partHasAnd);
  if (parts.size() == 1) return parts[0];
  std::string out;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (!hasAnd[k]) {
      out += parts[k];
      continue;
    }
    std::size_t lead = parts[k].find_first_not_of(' ');
    std::size_t tail = parts[k].find_last_not_of(' ');
    out += parts[k].substr(0, lead) + "(" + parts[k].substr(lead, tail - lead + 1) + ")" +
           parts[k].substr(tail + 1);
  }
  return out;
}

}  // namespace

// AND binds tighter than OR in BASIC as && does in C; compilers still
// want the && of an || in parentheses.
static void groupAndsWithinOrs(std::string& text) {
  if (text.find("||") == std::string::npos || text.find("&&") == std::string::npos) return;
  text = groupedAnds(text);
}

namespace {

// What each character can start for rewriteLogical: a relational or
// connective character (1), or the initial of OR, AND, NOT or EOF (2).
constexpr std::array<unsigned char, 256> kLogicChars = [] {
  std::array<unsigned char, 256> kinds{};
  for (unsigned char c : {'=', '<', '>', '|', '&'}) kinds[c] = 1;
  for (unsigned char c : {'O', 'A', 'N', 'E'}) kinds[c] = 2;
  return kinds;
}();

std::string_view logicWordOf(char initial) {
  switch (initial) {
    case 'O': return "OR";
    case 'A': return "AND";
    case 'N': return "NOT";
    default: return "EOF";
  }
}

}  // namespace

bool mayHoldLogic(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char kind = kLogicChars[static_cast<unsigned char>(text[i])];
    if (kind == 1) return true;
    if (kind != 2) continue;
    // Names hold these initials often; the second letter settles most.
    std::string_view word = logicWordOf(text[i]);
    if (i + 1 < text.size() && text[i + 1] == word[1] &&
        keywordAt(text, static_cast<long>(i + 1), word))
      return true;
  }
  return false;
}

void rewriteLogical(Translator& t, std::string& text) {
  if (mayHoldLogic(text)) rewriteLogicalChecked(t, text);
}

void rewriteLogicalChecked(Translator& t, std::string& text) {
  static const std::string equals = "=", differs = "<>";
  ComparedOperand compared;
  rewriteStringComparisons(t, text, compared);
  bool quote = false;
  for (long i = 1; i <= static_cast<long>(text.size()); ++i) {
    char c = charAt(text, i);
    // Literals keep their text: "A OR B" is no condition.
    if (c == '"') quote = !quote;
    if (quote || c == '"') continue;
    if (c == '=' && charAt(text, i - 1) == ' ')
      rewriteComparison(t, text, i, equals, compared);
    else if (c == '<' && charAt(text, i + 1) == '>')
      rewriteComparison(t, text, i, differs, compared);
    else
      rewriteKeyword(t, text, i);
  }
  groupAndsWithinOrs(text);
}

}  // namespace vorn
