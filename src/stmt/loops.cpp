// DO ... LOOP in the forms that test at the bottom or not at all, and the
// EXIT statements of loops. DO WHILE and DO UNTIL test at the top and are
// written like WHILE (control.cpp); the loop stack tells LOOP which kind
// it closes:
//   DO               ->  do / {
//   LOOP             ->  } while(1);
//   LOOP WHILE c     ->  } while(c);
//   LOOP UNTIL c     ->  } while(! (c));
// EXIT DO and EXIT FOR leave the innermost loop of their kind: a break when
// it is the innermost loop of all and no switch stands between, else a
// jump to its exit label.
#include <string>

#include "analysis/tokenizer.h"
#include "core/basic_string.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/structures.h"
#include "core/translator.h"
#include "stmt/blocks.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

[[noreturn]] void loopError(Translator& t, const std::string& what) {
  fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " :" + t.line +
                  "\nvorn: " + what);
}

std::string exitLabel(int id) { return "exit__" + std::to_string(id); }

// Whether a SELECT CASE written as a switch is open inside loop `loop`: a
// break would leave the switch, not the loop.
bool insideSwitch(const Translator& t, std::size_t loop) {
  for (const OpenSelect& s : t.selects)
    if (s.isSwitch && s.loops > loop) return true;
  return false;
}

}  // namespace

void pushLoop(Translator& t, char kind, bool pretest) {
  OpenLoop loop;
  loop.kind = kind;
  loop.pretest = pretest;
  loop.id = ++t.loopCount;
  t.loops.push_back(loop);
}

// A label may stand before a closing brace: it carries an empty statement.
void popLoop(Translator& t) {
  if (t.loops.empty()) return;
  if (t.loops.back().exitJump) emit(t, exitLabel(t.loops.back().id) + ":;");
  t.loops.pop_back();
}

// DO -> do / {   (DO WHILE and DO UNTIL are written as while loops)
void translateDo(Translator& t) {
  if (t.stmt != "DO") return;
  openBlock(t, "do");
  openStructure(t, "DO", "DO without LOOP");
  pushLoop(t, 'D');
  t.handled = true;
}

// LOOP UNTIL I% = 3 -> } while(! (I% == 3));
void translateLoop(Translator& t) {
  const std::string& s = t.stmt;
  bool hasWhile = startsWith(s, "LOOP WHILE "), hasUntil = startsWith(s, "LOOP UNTIL ");
  if (s != "LOOP" && !hasWhile && !hasUntil) return;
  closeStructure(t, {"DO", "WHILE"}, "LOOP without DO");
  if (t.loops.empty() || t.loops.back().pretest) {
    if (hasWhile || hasUntil) loopError(t, "a DO WHILE or DO UNTIL loop ends with a plain LOOP");
    closeBlock(t);
    popLoop(t);
    return;
  }
  std::string condition = "1";
  if (hasWhile || hasUntil) {
    std::string text = basic::mid(s, 12);
    dblslash(text);
    condition = hasUntil ? cUntilCondition(t, text) : cCondition(t, text);
  }
  emit(t, basic::space(t.braceDepth - 1) + "} while(" + condition + ");" + t.sourceComment);
  setBraceDepth(t, t.braceDepth - 1);
  popLoop(t);
  t.handled = true;
}

// EXIT DO -> break;  (or goto exit__N; from inside an inner loop)
void translateExitLoop(Translator& t) {
  bool isDo = startsWith(t.stmt, "EXIT DO");
  if (t.stmt != (isDo ? "EXIT DO" : "EXIT FOR")) return;
  char kind = isDo ? 'D' : 'F';
  for (std::size_t i = t.loops.size(); i-- > 0;) {
    if (t.loops[i].kind != kind) continue;
    if (i + 1 == t.loops.size() && !insideSwitch(t, i)) {
      emitIndented(t, "break;" + t.sourceComment);
    } else {
      t.loops[i].exitJump = true;
      emitIndented(t, "goto " + exitLabel(t.loops[i].id) + ";" + t.sourceComment);
    }
    t.handled = true;
    return;
  }
  loopError(t, isDo ? "EXIT DO not within DO...LOOP" : "EXIT FOR not within FOR...NEXT");
}

}  // namespace vorn
