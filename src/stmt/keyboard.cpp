// Keyboard statements beyond INPUT: LINE INPUT reads a whole line into a
// string variable through the run-time routine INPUT, SLEEP waits.
#include <string>

#include "analysis/tokenizer.h"
#include "core/basic_string.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/translator.h"
#include "expr/expr.h"
#include "stmt/stmt.h"

namespace vorn {

// LINE INPUT "Name: "; N$  ->  strcpy(N$, INPUT("Name: ", 0));
// LINE INPUT; A$            ->  the same with no prompt
void translateLineInput(Translator& t) {
  std::string rest = trimmed(t.stmt.substr(std::string("LINE INPUT").size()));
  if (!rest.empty() && rest[0] == ';') rest = trimmed(rest.substr(1));
  std::string prompt = "\"\"";
  if (!rest.empty() && rest[0] == '"') {
    std::size_t close = rest.find('"', 1);
    std::size_t semicolon = close == std::string::npos ? close : rest.find_first_of(";,", close);
    if (semicolon == std::string::npos)
      fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " :" + t.stmt +
                      "\nvorn: LINE INPUT [\"prompt\";] variable$");
    prompt = rest.substr(0, close + 1);
    dblslash(prompt);
    rest = trimmed(rest.substr(semicolon + 1));
  }
  rewriteSubscripts(t, rest);
  emitIndented(t, "strcpy(" + rest + ", INPUT(" + prompt + ", 0));" + t.sourceComment);
  markUsed(t, Routine::INPUT);
  t.hdr.textBuffer = true;
  t.handled = true;
}

// SLEEP 2  ->  the wait of PAUSE;  SLEEP  ->  waits for a key, which stays
// to be read.
void translateSleep(Translator& t) {
  if (t.stmt != "SLEEP" && !startsWith(t.stmt, "SLEEP ")) return;
  std::string seconds = trimmed(basic::mid(t.stmt, 6));
  if (seconds.empty() || seconds == "0") {
    emitIndented(t, "{ int c__ = getchar(); if (c__ != EOF) ungetc(c__, stdin); }" +
                        t.sourceComment);
    t.handled = true;
    return;
  }
  t.stmt = "PAUSE " + seconds;
  translatePause(t);
}

}  // namespace vorn
