// Writes the declarations and the texts of the run-time routines that the
// translated program uses. A routine counts as used when its flag and the
// any-routine flag are set; DBL comes with the double ring. With -t the
// program gets INKEY_S from elsewhere: only its declaration is written, and
// nothing of the terminal set-up.
#include "runtime_text/runtime.h"

#include <cstring>
#include <string>

#include "core/translator.h"
#include "runtime_text/routine_table.h"

namespace vorn {

static bool ownFlag(const Translator& t, const RuntimeRoutine& r) {
  return r.flag ? used(t, *r.flag) : t.hdr.doubleRing;
}

// qb__error also comes with every used routine that raises errors.
static bool selected(const Translator& t, const RuntimeRoutine& r) {
  if (!t.hdr.anyRoutine) return false;
  if (ownFlag(t, r)) return true;
  if (r.flag != Routine::qb_error) return false;
  for (const RuntimeRoutine& other : runtimeRoutines())
    if (other.raisesErrors && ownFlag(t, other)) return true;
  return false;
}

static const RuntimeRoutine& routineNamed(const char* name) {
  for (const RuntimeRoutine& r : runtimeRoutines())
    if (std::strcmp(r.name, name) == 0) return r;
  return runtimeRoutines().front();  // every name of the order is in the table
}

void writeRuntimeDeclarations(const Translator& t, std::FILE* out) {
  for (const char* name : declarationOrder()) {
    const RuntimeRoutine& r = routineNamed(name);
    if (r.terminalSetup && t.opt.noTerminalSetup) continue;
    if (r.declaration && selected(t, r)) {
      std::fputs(r.declaration, out);
      std::fputc('\n', out);
    }
  }
}

// Under -Q the PRINT USING routines write through qb__uputc and qb__uputs,
// which keep the stream's column for the zones, TAB and POS that follow:
// the same text with its fputc and fputs calls renamed.
static std::string withColumnTracking(std::string text) {
  for (const char* name : {"fputc(", "fputs("}) {
    std::string to = std::string("qb__uput") + name[4] + "(";
    for (std::size_t p = text.find(name); p != std::string::npos; p = text.find(name, p))
      text.replace(p, std::strlen(name), to);
  }
  return text;
}

void writeRuntimeTexts(const Translator& t, std::FILE* out) {
  for (const RuntimeRoutine& r : runtimeRoutines()) {
    if (!selected(t, r)) continue;
    if (r.flag == Routine::INKEY_S && t.opt.noTerminalSetup) continue;
    if (r.flag == Routine::USING && t.opt.qb)
      std::fputs(withColumnTracking(r.text).c_str(), out);
    else
      std::fputs(r.text, out);
  }
}

}  // namespace vorn
