// File-system statements: KILL, NAME ... AS, MKDIR, RMDIR and CHDIR call
// their run-time routines with the names as C strings. A CHDIR to a DOS
// drive ("A:", "C:\QB") means nothing on Unix and is left out.
#include <string>

#include "core/basic_string.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/translator.h"
#include "expr/expr.h"
#include "expr/string_expr.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

std::string nameArgument(Translator& t, std::string text) {
  text = trimmed(text);
  if (text.empty())
    fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " :" + t.stmt +
                    "\nvorn: a file or directory name is missing");
  rewriteSubscripts(t, text);
  return cStringValue(t, text);
}

// "C:", "a:\dir": a drive letter and a colon.
bool isDosDrive(const std::string& literal) {
  return literal.size() >= 4 && literal[0] == '"' && isLetter(literal[1]) && literal[2] == ':';
}

void call(Translator& t, const std::string& text) {
  emitIndented(t, text + t.sourceComment);
  markUsed(t, Routine::FILESYS);
  t.handled = true;
}

}  // namespace

// KILL "*.tmp" -> KILL_F("*.tmp");  MKDIR d$ -> MKDIR_F(d$);  RMDIR, CHDIR alike
void translateFileSystem(Translator& t) {
  const std::string& s = t.stmt;
  for (const char* word : {"KILL", "MKDIR", "RMDIR", "CHDIR"}) {
    std::string prefix = std::string(word) + " ";
    if (!startsWith(s, prefix)) continue;
    std::string argument = trimmed(s.substr(prefix.size()));
    if (prefix == "CHDIR " && isDosDrive(argument)) {
      say(t, "WARNING: CHDIR to a DOS drive means nothing on Unix, ignored in line No" +
                 fmtD(t.lineNumber) + " :" + s + "\n");
      emitIndented(t, "/* CHDIR ignored */" + t.sourceComment);
      t.handled = true;
      return;
    }
    call(t, std::string(word) + "_F(" + nameArgument(t, argument) + ");");
    return;
  }
}

// NAME "a.txt" AS "b.txt" -> NAME_F("a.txt", "b.txt");
void translateName(Translator& t) {
  std::string rest = t.stmt.substr(5);
  std::size_t as = std::string::npos;
  bool quote = false;
  for (std::size_t p = 0; p + 4 <= rest.size(); ++p) {
    if (rest[p] == '"') quote = !quote;
    if (!quote && rest.compare(p, 4, " AS ") == 0) {
      as = p;
      break;
    }
  }
  if (as == std::string::npos)
    fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " :" + t.stmt +
                    "\nvorn: NAME old AS new");
  call(t, "NAME_F(" + nameArgument(t, rest.substr(0, as)) + ", " +
              nameArgument(t, rest.substr(as + 4)) + ");");
}

}  // namespace vorn
