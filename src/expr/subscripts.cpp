// Array subscripts: a reference to an array of the current scope's list,
// A(I, J), becomes A[S__(I, A, line)][S__(J, A[0], line)]. Only
// `arrayNames` decides what is an array. S__ checks the subscript against
// the dimension's size (sizeof of the array at that depth) and is the bare
// subscript when the program is compiled with -DVORN_NO_CHECKS.
#include "core/basic_string.h"
#include "core/messages.h"
#include "core/translator.h"
#include "expr/arrays.h"
#include "expr/expr.h"
#include "expr/expr_text.h"

namespace vorn {

// An entry ("A(") matches when it ends at the '(' at p and no letter
// stands before it: XA(1) is not A, 1A(1) is.
static bool entryEndsAt(const std::string& text, long p, const std::string& entry) {
  long n = static_cast<long>(entry.size());
  if (n >= p) return false;
  long start = p - n + 1;
  // Most tries fail at the first character: it is compared before the rest.
  if (n > 0 && charAt(text, start) != entry[0]) return false;
  return textAt(text, start, entry) && !isLetter(charAt(text, p - n));
}

bool opensArraySubscripts(const Translator& t, const std::string& text, long p) {
  for (const std::string& entry : t.arrayNames)
    if (entryEndsAt(text, p, entry)) return true;
  return false;
}

[[noreturn]] static void missingParenthesis(Translator& t, const std::string& entry) {
  fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " :" + t.stmt +
                  "\nvorn: Missing ) after the subscripts of " + entry);
}

// The checked form of one subscript that starts at text position `from`:
// "S__(" before it, and ", A[0]..., line)" is what closes it.
struct SubscriptCheck {
  std::string array;  // the array's name, "[0]" added per dimension
  std::string line;
  std::string close() const { return ", " + array + ", " + line + ")"; }
};

// From the '(' at p (already a '['): every comma of the list, with the
// blank after it, becomes "][" and the closing ')' becomes ']', each
// subscript wrapped in its check. Commas of calls inside the list stay, or
// F(1, 2) would not be a call any more.
static void bracketSubscripts(Translator& t, std::string& text, long p,
                              const std::string& entry) {
  SubscriptCheck check{entry.substr(0, entry.size() - 1), std::to_string(t.lineNumber)};
  text.insert(static_cast<std::size_t>(p), "S__(");
  markUsed(t, Routine::q_sub);
  int depth = 1;
  for (long j = p + 5; j <= static_cast<long>(text.size()); ++j) {
    char c = charAt(text, j);
    if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth == 0) {
      text.replace(static_cast<std::size_t>(j - 1), 1, check.close() + "]");
      return;
    } else if (c == ',' && depth == 1) {
      std::string next = check.close() + "][S__(";
      text.replace(static_cast<std::size_t>(j - 1), j < static_cast<long>(text.size()) ? 2 : 1,
                   next);
      check.array += "[0]";
      j += static_cast<long>(next.size()) - 1;  // go on after the "[S__("
    }
  }
  missingParenthesis(t, entry);
}

void rewriteSubscripts(Translator& t, std::string& text) {
  // Subscripts need a listed array and a '('; without them only the
  // trimming below is left to do.
  if (text.find('(') != std::string::npos && (!t.descriptorTypes.empty() || !t.records.empty() ||
                                              text.find("BOUND(") != std::string::npos))
    rewriteArrayForms(t, text);
  if (t.arrayNames.empty() || text.find('(') == std::string::npos) {
    trimBlanks(text);
    return;
  }
  text.insert(text.begin(), ' ');
  bool quote = false;
  for (long i = 1; i < static_cast<long>(text.size()); ++i) {
    char c = charAt(text, i);
    if (c == '"') quote = !quote;
    if (quote || c != '(') continue;
    for (const std::string& entry : t.arrayNames) {
      if (charAt(text, i) != '(' || !entryEndsAt(text, i, entry)) continue;
      text[i - 1] = '[';
      bracketSubscripts(t, text, i, entry);
    }
  }
  trimBlanks(text);
}

}  // namespace vorn
