// Statements that drive PC hardware and mean nothing on Unix: the program
// goes on without them, and the translation says so once per statement.
// BEEP rings the terminal's bell.
#include <string>

#include "core/basic_string.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/translator.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

struct MachineWord {
  const char* prefix;
  const char* name;
};

// A prefix with its blank, so that names beginning with these letters
// (OUTER = 1) stay assignments.
static const MachineWord kMachineWords[] = {
    {"OUT ", "OUT"},       {"POKE ", "POKE"},   {"DEF SEG", "DEF SEG"}, {"PLAY ", "PLAY"},
    {"SOUND ", "SOUND"},   {"WIDTH", "WIDTH"},  {"KEY ", "KEY"},        {"KEY(", "KEY"},
};

void ignore(Translator& t, const std::string& name) {
  say(t, "WARNING: " + name + " means nothing on Unix, ignored in line No" + fmtD(t.lineNumber) +
             " :" + t.stmt + "\n");
  emitIndented(t, "/* " + name + " ignored */" + t.sourceComment);
  t.handled = true;
}

}  // namespace

// OUT &H3C8, 0 / POKE a, b / DEF SEG = &HB800 / PLAY "cde" / SOUND 440, 9 /
// WIDTH 80 / KEY OFF  ->  /* OUT ignored */
void translateMachine(Translator& t) {
  for (const MachineWord& w : kMachineWords) {
    if (!startsWith(t.stmt, w.prefix)) continue;
    // WIDTH alone or WIDTH followed by its arguments, not a name WIDTHS.
    if (w.prefix == std::string("WIDTH") && t.stmt.size() > 5 && t.stmt[5] != ' ') return;
    ignore(t, w.name);
    return;
  }
}

// WAIT &H3DA, 8  ->  /* WAIT ignored */ (the one place WAIT is translated)
void translateWaitPort(Translator& t) { ignore(t, "WAIT"); }

// BEEP  ->  printf("\a");
void translateBeep(Translator& t) {
  if (t.stmt != "BEEP") return;
  emitIndented(t, "printf(\"\\a\");" + t.sourceComment);
  t.handled = true;
}

}  // namespace vorn
