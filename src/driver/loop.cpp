// The translation loop reads one work file line at a time, splits it into
// statements and hands each to dispatch, which tries the statement
// translators in the fixed order of the dispatch table until one of them
// sets `handled`.
#include "driver/loop.h"

#include "core/basic_string.h"
#include "core/label_check.h"
#include "core/source_text.h"
#include "driver/assembly.h"
#include "driver/dispatch_table.h"
#include "core/labels.h"
#include "core/limits.h"
#include "core/line_reader.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/splitline.h"
#include "core/structures.h"
#include "core/array_names.h"
#include "core/translator.h"
#include "stmt/stmt.h"
#include "expr/arrays.h"
#include "stmt/errors.h"
#include "stmt/gosub.h"

namespace vorn {

// A main program that runs off its end returns 0; one that ends with END
// has its exit already.
static void closeMain(Translator& t) {
  checkNothingOpen(t, "the main program");
  if (t.endExitLine != t.codeLines) emitIndented(t, "return 0;");
  writeReturnDispatch(t);
  writeResumeDispatch(t);
  emit(t, "} /* End of MAIN */");
  checkLabelReferences(t);
  t.mainClosed = true;
  setBraceDepth(t, t.braceDepth - 1);
  if (t.braceDepth < 0)
    say(t, "WARNING! Braces count = " + fmtD(t.braceDepth) + "  at line: " +
               fmtD(t.lineNumber) + " :" + t.line + "\n");
  if (t.braceDepth != 0)
    fatalErr(t, 1, "ERROR: Misscount at the 'End of MAIN' brace: " + std::to_string(t.braceDepth));
}

// With main-program lines after SUBs the main program closes at the end.
void checkEndOfMain(Translator& t) {
  if (!t.mainClosed && !t.lateMain && t.lineNumber == t.mainEndLine + 1) closeMain(t);
}

// A remark's text inside a C comment, which a "*/" of its own would end.
static std::string commentText(std::string text) {
  for (std::size_t p = text.find("*/"); p != std::string::npos; p = text.find("*/", p + 2))
    text.insert(p + 1, " ");
  return text;
}

// "REM text" -> "/* text */"; a bare REM writes nothing.
void translateRemark(Translator& t) {
  if (t.stmt.size() > 3) {
    emitIndented(t, "/*" + commentText(basic::mid(t.stmt, 4)) + " */");
    if (t.scope == 0) ++t.mainLineCount;
  }
  t.handled = true;
}

// The END, line-label and label rows are offered every statement: each
// tests it first and only then calls the part that writes, out of line, so
// that the test costs no stack frame.

[[gnu::noinline]] static void writeExit(Translator& t) {
  emitIndented(t, "exit(0);" + t.sourceComment);
  if (t.scope == 0 && t.braceDepth == 1) t.endExitLine = t.codeLines;
  t.handled = true;
}

// END, SYSTEM -> exit(0); the first SUB or FUNCTION line closes the main program.
void translateEnd(Translator& t) {
  if (t.lineNumber == t.mainEndLine + 1) {
    checkEndOfMain(t);
    return;
  }
  std::string_view stmt = t.stmt;
  if (t.handled || (stmt != "END" && stmt != "SYSTEM")) return;
  writeExit(t);
}

[[gnu::noinline]] static void writeLineLabel(Translator& t) {
  emit(t, "Lab_" + trimmed(basic::str(basic::val(t.stmt))) + ":" + t.sourceComment);
  // ERL: the last line number passed.
  if (used(t, Routine::ONERROR) && t.scope == 0)
    emitIndented(t, "qb__erl = " + trimmed(basic::str(basic::val(t.stmt))) + ";");
  t.handled = true;
}

// "100" -> "Lab_100:"
void translateLineLabel(Translator& t) {
  if (isDigit(charAt(t.stmt, 1))) writeLineLabel(t);
}

[[gnu::noinline]] static void writeAlphaLabel(Translator& t) {
  std::string name = trimmed(std::string_view(t.stmt).substr(0, t.stmt.size() - 1));
  if (!isLabelName(name)) return;
  emit(t, cLabel(name) + ":" + t.sourceComment);
  t.handled = true;
}

// "Again:" -> "Lab_AGAIN:"
void translateAlphaLabel(Translator& t) {
  if (!t.stmt.empty() && t.stmt.back() == ':') writeAlphaLabel(t);
}

// Tries the rows that can take the statement's first character, in table
// order. (No translator changes t.stmt: LET hands a shortened copy on.
// Records given to FUNCTIONs get their '&' before any translator runs.)
void dispatch(Translator& t) {
  t.handled = false;
  if (!t.records.empty() && !t.inTypeBlock) {
    checkRecordUse(t);
    addressRecordArguments(t);
  }
  std::span<const DispatchRow> table = dispatchTable();
  char second = charAt(t.stmt, 2);
  for (const RowChoice& choice : dispatchRowsFor(static_cast<unsigned char>(charAt(t.stmt, 1)))) {
    // A row passed over leaves `handled` as it was: the row after the
    // remark row is the end-of-main row, which takes every statement.
    if (!choice.allows(second)) continue;
    std::size_t i = choice.row;
    if (table[i].matches(t.stmt)) table[i].translate(t);
    // The remark row lets the end-of-main row look at its line too.
    if (i > 0 && t.handled) return;
  }
}

// Whether the line is one that noteErrorLine may write the number of.
static bool marksErrorLine(const Translator& t) {
  std::size_t n = static_cast<std::size_t>(t.lineNumber);
  return n < t.errorLines.size() && t.errorLines[n];
}

static void emitEmptyLine(Translator& t) {
  emit(t, "");
  if (t.scope == 0) ++t.mainLineCount;
}

static bool isPassThrough(const std::string& line) {
  return startsWith(line, "CG ") || startsWith(line, "CH ") || startsWith(line, "CM ");
}

void translateWorkLine(Translator& t) {
  if (t.opt.cLines && startsWith(t.line, "C ")) {
    emit(t, t.line);
    if (t.scope == 0) ++t.mainLineCount;
    return;
  }
  if (t.opt.cLines && isPassThrough(t.line)) return;
  t.lineJoins = 0;
  splitline(t);
  if (t.statements.empty()) {
    checkEndOfMain(t);
    emitEmptyLine(t);
    return;
  }
  for (std::size_t i = 0; i < t.statements.size(); ++i) {
    t.sourceComment.clear();
    if (i == 0 && t.remarkPending) {
      t.sourceComment = "   /* " + commentText(t.remark) + " */";
      t.remarkPending = false;
    }
    // The statement's string goes back to the cut, which writes the next
    // line's statements into the strings it holds.
    t.stmt.swap(t.statements[i]);
    checkParentheses(t, t.stmt);
    if (!t.stmt.empty()) {
      // Resume points and error lines are written only in programs and
      // lines that have them: the tests spare the calls.
      bool resumable = (t.errorFrames || used(t, Routine::ONERROR)) && beginResumePoint(t);
      if (marksErrorLine(t)) noteErrorLine(t);
      dispatch(t);
      if (resumable) endResumePoint(t);
    } else if (t.statements.size() == 1) emitEmptyLine(t);
  }
}

void translateWorkFile(Translator& t) {
  fillArrayNames(t);
  fillDescriptorArrays(t);
  t.subByName.clear();
  t.subInitials.fill(false);
  for (int s = 1; s <= t.subCount && s <= kMaxSubs; ++s) {
    t.subByName.emplace(t.scopes[s].name, s);
    if (!t.scopes[s].name.empty()) t.subInitials[static_cast<unsigned char>(t.scopes[s].name[0])] = true;
  }
  {
    LineReader reader(t, t.workFileName);
    while (reader.next(t.line)) {
      t.lineNumber = reader.lineNumber();
      translateWorkLine(t);
    }
  }
  backToMain(t);
  if (!t.mainClosed) closeMain(t);
  appendProcedures(t);
  finishBody(t);
}

}  // namespace vorn
