// Error handling: ON ERROR GOTO enables a handler at a label of the main
// program, RESUME goes back to the failing statement, the one after it or
// a label, ERROR raises an error. Every statement of the main program of
// a program with a handler carries its number (qb__si) and two labels,
// qb__r<k> before it and qb__n<k> after it, for RESUME to find.
#include "stmt/errors.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/basic_string.h"
#include "core/labels.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/translator.h"
#include "expr/expr.h"
#include "stmt/frames.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

[[noreturn]] void errorSyntax(Translator& t, const char* form) {
  fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " :" + t.stmt +
                  "\nvorn: " + form);
}

}  // namespace

namespace {

// Whether the statement is no label and begins with none of `others`.
bool isOwnStatement(const std::string& s, std::initializer_list<std::string_view> others) {
  if (s.empty() || isDigit(s[0]) || s.back() == ':') return false;
  for (std::string_view word : others)
    if (word[0] == s[0] && startsWith(s, word)) return false;
  return true;
}

}  // namespace

// The statements that are no statement of their own for RESUME.
bool countsForResume(const std::string& s) {
  return isOwnStatement(s, {"REM", "SUB ", "FUNCTION ", "DECLARE ", "CONST ", "DIM ", "SHARED "});
}

void noteErrorLine(Translator& t) {
  std::size_t n = static_cast<std::size_t>(t.lineNumber);
  if (n >= t.errorLines.size() || !t.errorLines[n] || t.inTypeBlock || t.braceDepth < 1 ||
      (t.scope == 0 && t.mainClosed) || t.lineNumber == t.mainEndLine + 1 ||
      !countsForResume(t.stmt))
    return;
  t.errorLines[n] = false;
  emitIndented(t, concat("qb__ln = ", std::to_string(t.lineNumber), ";"));
  markUsed(t, Routine::qb_error);
  markUsed(t, Routine::q_line);
}

namespace {

bool inErrorFrame(const Translator& t) {
  return t.errorFrames && t.scope != 0 && !t.scopes[t.scope].isDefFn;
}

// A statement of a procedure that RESUME can go back to: all but labels,
// remarks, declarations that write nothing, and the header and its end.
bool countsForProcedureResume(const std::string& s) {
  return isOwnStatement(s, {"REM", "SUB ", "FUNCTION ", "DECLARE ", "CONST ", "SHARED ", "STATIC ",
                            "END SUB", "END FUNCTION"});
}

// "e__r4: if (setjmp(e__f.jb) != 0) { if (qb__rs) goto e__n4; goto e__r4; }":
// the frame's jump buffer is set again before each statement, so that an
// error takes back only what the failing statement itself changed.
bool beginProcedureResumePoint(Translator& t) {
  if (!countsForProcedureResume(t.stmt)) return false;
  std::string k = std::to_string(++t.procedureResumePoints);
  emitIndented(t, "e__r" + k + ": if (setjmp(e__f.jb) != 0) { if (qb__rs) goto e__n" + k +
                      "; goto e__r" + k + "; }");
  return true;
}

}  // namespace

bool beginResumePoint(Translator& t) {
  if (inErrorFrame(t)) return beginProcedureResumePoint(t);
  if (!used(t, Routine::ONERROR) || t.scope != 0 || t.mainClosed ||
      t.lineNumber == t.mainEndLine + 1 || !countsForResume(t.stmt))
    return false;
  int k = ++t.resumePoints;
  emitIndented(t, "qb__r" + std::to_string(k) + ": qb__si = " + std::to_string(k) + ";");
  return true;
}

void endResumePoint(Translator& t) {
  if (inErrorFrame(t)) {
    emitIndented(t, "e__n" + std::to_string(t.procedureResumePoints) + ": ;");
    return;
  }
  if (t.mainClosed) return;
  emitIndented(t, "qb__n" + std::to_string(t.resumePoints) + ": ;");
}

// The error frame of a procedure: the innermost call's is e__top, whose
// jump buffer RESUME goes back to.
void openErrorFrame(Translator& t) {
  if (inErrorFrame(t)) emitIndented(t, "struct e__fr e__f; e__f.up = e__top; e__top = &e__f;");
}

void closeErrorFrame(Translator& t) {
  if (inErrorFrame(t)) emitIndented(t, "e__top = e__f.up;");
}

// At the end of the main program: RESUME NEXT and RESUME jump back by the
// failing statement's number.
void writeResumeDispatch(Translator& t) {
  if (!used(t, Routine::ONERROR)) return;
  for (const char* kind : {"next", "retry"}) {
    emit(t, std::string("qb__resume_") + kind + ":");
    emitIndented(t, "if (!qb__inerr) qb__error(20, -1);");
    emitIndented(t, "qb__inerr = 0;");
    // The error happened inside a procedure: back into it.
    if (t.errorFrames)
      emitIndented(t, std::string("if (qb__nest) qb__back(") + (kind[0] == 'n' ? "1" : "0") + ");");
    emitIndented(t, "switch (qb__esi) {");
    const char* target = kind[0] == 'n' ? "qb__n" : "qb__r";
    for (int k = 1; k <= t.resumePoints; ++k)
      emitIndented(t, " case " + std::to_string(k) + ": goto " + target + std::to_string(k) + ";");
    emitIndented(t, "}");
    emitIndented(t, "return 0;");
  }
  if (t.subHandlers.empty()) return;
  emit(t, "qb__handlers:");
  if (t.opt.qb) {
    // The calls that the error left have ended: their frames are freed.
    // A handler that runs above the procedure where the error happened
    // leaves them.
    useFrameRoutines(t);
    emitIndented(t, t.errorFrames ? "if (!qb__nest) s__frames_free();" : "s__frames_free();");
  }
  if (!t.resumeLabels.empty()) {
    // RESUME label from a handler that ran above a procedure comes back
    // here with the label's number.
    emitIndented(t, "switch (qb__to) {");
    for (std::size_t k = 0; k < t.resumeLabels.size(); ++k)
      emitIndented(t, " case " + std::to_string(k + 1) + ": qb__to = 0; goto " + t.resumeLabels[k] +
                          ";");
    emitIndented(t, "}");
  }
  emitIndented(t, "switch (qb__handler) {");
  for (std::size_t k = 0; k < t.subHandlers.size(); ++k)
    emitIndented(t, " case " + std::to_string(k + 1) + ": goto " + t.subHandlers[k] + ";");
  emitIndented(t, "}");
  emitIndented(t, "return 0;");
}

// ON ERROR GOTO Handler -> qb__onerror(1); if (setjmp(qb__jb) != 0) goto Lab_HANDLER;
// ON ERROR GOTO 0       -> qb__onerror(0);
// (-Q: if (setjmp(qb__jb) != 0) { s__frames_free(); goto Lab_HANDLER; })
void translateOnError(Translator& t) {
  std::string rest = trimmed(t.stmt.substr(std::string("ON ERROR").size()));
  if (!startsWith(rest, "GOTO ")) errorSyntax(t, "ON ERROR GOTO label | 0");
  std::string target = trimmed(rest.substr(5));
  if (target == "0") {
    emitIndented(t, "qb__onerror(0);" + t.sourceComment);
  } else if (!t.subHandlers.empty()) {
    // A SUB or FUNCTION names a handler too: the main program's first
    // setjmp goes on at the handler the number picks.
    std::string label = cLabel(target);
    auto it = std::find(t.subHandlers.begin(), t.subHandlers.end(), label);
    if (it == t.subHandlers.end()) {
      if (t.scope != 0 || t.mainClosed)
        fatal(t, 1, "vorn: ON ERROR GOTO names no label of the main program, in line No" +
                        fmtD(t.lineNumber) + " :" + t.stmt);
      it = t.subHandlers.insert(t.subHandlers.end(), label);
    }
    emitIndented(t, std::string(t.errorFrames ? "qb__onerror_f(1)" : "qb__onerror(1)") +
                        "; qb__handler = " + std::to_string(it - t.subHandlers.begin() + 1) + ";" +
                        t.sourceComment);
  } else {
    emitIndented(t, "qb__onerror(1);" + t.sourceComment);
    if (t.opt.qb) {
      // The handler runs in the main program: the frames of the calls
      // that the error left are freed.
      useFrameRoutines(t);
      emitIndented(t, "if (setjmp(qb__jb) != 0) { s__frames_free(); goto " + cLabel(target) + "; }");
    } else {
      emitIndented(t, "if (setjmp(qb__jb) != 0) goto " + cLabel(target) + ";");
    }
  }
  markUsed(t, Routine::ONERROR);
  t.handled = true;
}

namespace {

// The number by which the main program finds a RESUME label again.
std::string resumeLabelNumber(Translator& t, const std::string& target) {
  std::string label = cLabel(target);
  auto it = std::find(t.resumeLabels.begin(), t.resumeLabels.end(), label);
  if (it == t.resumeLabels.end()) it = t.resumeLabels.insert(it, label);
  return std::to_string(it - t.resumeLabels.begin() + 1);
}

}  // namespace

// RESUME / RESUME 0 -> goto qb__resume_retry;  RESUME NEXT -> goto qb__resume_next;
// RESUME Again -> qb__inerr = 0; goto Lab_AGAIN;
// (with error frames: qb__inerr = 0; if (qb__nest) qb__unwind(1); goto Lab_AGAIN;)
void translateResume(Translator& t) {
  if (t.stmt != "RESUME" && !startsWith(t.stmt, "RESUME ")) return;
  // RESUME jumps by labels of the main program.
  if (t.scope != 0)
    fatal(t, 1, "vorn: RESUME belongs to a handler of the main program, in line No" +
                    fmtD(t.lineNumber) + " :" + t.stmt);
  std::string target = trimmed(t.stmt.substr(6));
  if (target.empty() || target == "0")
    emitIndented(t, "goto qb__resume_retry;" + t.sourceComment);
  else if (target == "NEXT")
    emitIndented(t, "goto qb__resume_next;" + t.sourceComment);
  else if (t.errorFrames)
    emitIndented(t, "qb__inerr = 0; if (qb__nest) qb__unwind(" + resumeLabelNumber(t, target) +
                        "); goto " + cLabel(target) + ";" + t.sourceComment);
  else
    emitIndented(t, "qb__inerr = 0; goto " + cLabel(target) + ";" + t.sourceComment);
  markUsed(t, Routine::ONERROR);
  t.handled = true;
}

// ERROR 53 -> qb__error(53, 0);  codes outside 1..255 are error 5.
void translateError(Translator& t) {
  std::string code = trimmed(t.stmt.substr(5));
  if (code.empty()) errorSyntax(t, "ERROR code");
  rewriteArithmetic(t, code);
  rewriteSubscripts(t, code);
  emitIndented(t, "{ int e__ = (int)(" + code + "); qb__error(e__ >= 1 && e__ <= 255 ? e__ : 5, " +
                      std::to_string(t.lineNumber) + "); }" + t.sourceComment);
  markUsed(t, Routine::qb_error);
  t.handled = true;
}

}  // namespace vorn
