// System statements: RANDOMIZE seeds the run-time generator, PAUSE waits
// with select, SHELL runs a command through system() after the DOS words
// inside its string literals have been replaced by their Unix commands.
#include <array>
#include <string>

#include "core/basic_string.h"
#include "core/messages.h"
#include "analysis/tokenizer.h"
#include "core/output.h"
#include "core/translator.h"
#include "expr/expr.h"
#include "stmt/console.h"
#include "stmt/stmt.h"

namespace vorn {

// RANDOMIZE -> RANDOMIZE(32767);  RANDOMIZE 7 -> RANDOMIZE((long)7);
void translateRandomize(Translator& t) {
  std::string seed = trimmed(basic::mid(t.stmt, 10));
  rewriteSubscripts(t, seed);
  std::string line = seed.empty() ? "RANDOMIZE(32767);" : "RANDOMIZE((long)" + seed + ");";
  emitIndented(t, line + t.sourceComment);
  t.handled = true;
}

// DATE$ = "12-24-2026" -> DATE_SET("12-24-2026", 12);  TIME$ = T$ -> TIME_SET(T$, 12);
// The program's own clock moves; the system's stays as it is.
void translateClockSet(Translator& t) {
  std::size_t eq = t.stmt.find('=');
  std::string value = trimmed(t.stmt.substr(eq + 1));
  if (value.empty())
    fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " :" + t.stmt +
                    "\nvorn: DATE$ = text | TIME$ = text");
  if (tokenix(t, value, '+') > 1) {
    stagestr(t, value);
    value = "tws__S";
  } else {
    rewriteSubscripts(t, value);
  }
  emitIndented(t, std::string(t.stmt[0] == 'D' ? "DATE_SET(" : "TIME_SET(") + value + ", " +
                      std::to_string(t.lineNumber) + ");" + t.sourceComment);
  markUsed(t, Routine::CLOCK);
  markUsed(t, Routine::qb_error);
  t.hdr.time = true;
  t.handled = true;
}

// PAUSE 1.5 -> t__.tv_sec = floor(1.5); t__.tv_usec= 1000000*(1.5-t__.tv_sec);
//              select(0, (void *)0, (void *)0, (void *)0, &t__);
void translatePause(Translator& t) {
  std::string seconds = trimmed(basic::mid(t.stmt, 7));
  if (seconds.empty()) return;
  rewriteSubscripts(t, seconds);
  emitIndented(t, "t__.tv_sec = floor(" + seconds + ");");
  emitIndented(t, "t__.tv_usec= 1000000*(" + seconds + "-t__.tv_sec);");
  emitIndented(t, "select(0, (void *)0, (void *)0, (void *)0, &t__);" + t.sourceComment);
  t.hdr.math = true;
  t.hdr.timeval = true;
  t.handled = true;
}

namespace {

struct DosWord {
  const char* dos;
  const char* unixText;
};

static const std::array<DosWord, 5> kDosWords = {{
    {"copy", "cp"},
    {"rename", "mv"},
    {"del", "rm -f"},
    {"dir", "ls -l"},
    {"cls", "clear"},
}};

bool endsWord(char c) { return c == ' ' || c == '"'; }

// Tries the DOS words at p; after a replacement p is on the last character
// of the Unix text, so that a closing quote right after it still ends the
// literal.
void mapWordAt(std::string& cmd, long& p) {
  for (const DosWord& w : kDosWords) {
    std::string dos = w.dos;
    long n = static_cast<long>(dos.size());
    if (basic::mid(cmd, p, n) != dos) continue;
    if (endsWord(charAt(cmd, p + n))) {
      std::string replacement = w.unixText;
      cmd = basic::left(cmd, p - 1) + replacement + basic::mid(cmd, p + n);
      p += static_cast<long>(replacement.size()) - 1;
    }
    return;
  }
}

// Replaces the DOS command words that stand between blanks or quotes
// inside the string literals of the command.
void mapDosWords(std::string& cmd) {
  bool inString = false;
  for (long p = 1; p < static_cast<long>(cmd.size()); ++p) {
    if (charAt(cmd, p) == '"') inString = !inString;
    if (!inString) continue;
    char before = p == 1 ? ' ' : charAt(cmd, p - 1);
    if (endsWord(before)) mapWordAt(cmd, p);
  }
}

// An interactive shell: the user's own, or sh.
static const char kInteractiveShell[] =
    "getenv(\"SHELL\") != NULL ? getenv(\"SHELL\") : \"/bin/sh\"";

}  // namespace

// SHELL "dir *.bas" -> fflush(stdout); system("ls -l *.bas");
// SHELL "del " + F$ -> s__join(tws__S, line, 2, "rm -f ", F$); ... system(tws__S);
void translateShell(Translator& t) {
  t.handled = true;
  std::string cmd;
  if (t.stmt == "SHELL") {
    cmd = kInteractiveShell;
  } else {
    cmd = basic::mid(t.stmt, 6);
    dblslash(cmd);
    trimBlanks(cmd);
    if (!t.opt.noDosMapping) mapDosWords(cmd);
    trimBlanks(cmd);
    if (splitItems(t, cmd, '+').size() > 1) {
      PrintFormat f = printfmt(t, cmd);
      rewriteSubscripts(t, f.args);
      emitIndented(t, joinStatement(t, "tws__S", f));
      t.hdr.textBuffer = true;
      cmd = "tws__S";
    }
    rewriteSubscripts(t, cmd);
  }
  // What the program printed comes before the command's output, also when
  // standard output is a pipe or a file.
  emitIndented(t, "fflush(stdout);");
  emitIndented(t, "system(" + cmd + ");" + t.sourceComment);
}

}  // namespace vorn
