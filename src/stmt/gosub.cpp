// GOSUB 500 ->
//   /* GOSUB Lab_500 */
//   if (j__lev == J__MAX) qb__error(7, line);
//   j__ret[j__lev++] = 1; goto Lab_500;
//   Gsb__1:;
// RETURN ->
//   /* RETURN */
//   if (j__lev == 0) qb__error(3, line);
//   goto Gsb__ret;
// and at the end of the function the switch that takes each number back to
// its site. Numbers are unique in the program, so a RETURN in a SUB that
// pops a number of another function is caught by the switch's default.
#include "stmt/gosub.h"

#include "core/basic_string.h"
#include "core/labels.h"
#include "core/output.h"
#include "core/run_error.h"
#include "core/translator.h"
#include "stmt/stmt.h"

namespace vorn {

void writeGosub(Translator& t, const std::string& label) {
  refuseInDefFn(t, "GOSUB");
  t.hdr.gosub = true;
  int site = ++t.gosubCount;
  t.gosubSites.push_back(site);
  std::string n = std::to_string(site);
  // The three lines are built one after the other in one buffer.
  std::string line = concat("if (j__lev == J__MAX) ", runErrorCall(t, kErrOutOfMemory), ";");
  emitIndented(t, line);
  line.assign("j__ret[j__lev++] = ").append(n).append("; goto ").append(label).append(";");
  emitIndented(t, line);
  line.assign("Gsb__").append(n).append(":;");
  emit(t, line);
}

void saveGosubLevel(Translator& t) {
  if (t.scopes[t.scope].holdsGosub) emitIndented(t, "int j__base = j__lev;");
}

void restoreGosubLevel(Translator& t) {
  if (t.scope != 0 && t.scopes[t.scope].holdsGosub) emitIndented(t, "j__lev = j__base;");
}

void writeReturnDispatch(Translator& t) {
  if (t.returnSeen) {
    // Reached only through "goto Gsb__ret".
    emitIndented(t, "if (0) {");
    emit(t, "Gsb__ret:");
    emitIndented(t, " switch (j__ret[--j__lev]) {");
    for (int site : t.gosubSites) {
      std::string n = std::to_string(site);
      emitIndented(t, concat(" case ", n, ": goto Gsb__", n, ";"));
    }
    emitIndented(t, " default: " + runErrorCall(t, kErrReturnWithoutGosub, 0) + ";");
    emitIndented(t, " }");
    emitIndented(t, "}");
  }
  t.gosubSites.clear();
  t.returnSeen = false;
}

// GOSUB 500 -> a GOSUB to Lab_500
void translateGosub(Translator& t) {
  std::string label = cLabel(trimmedView(basic::midView(t.stmt, 6)));
  emitIndented(t, concat("/* GOSUB ", label, " */ ", t.sourceComment));
  writeGosub(t, label);
  t.handled = true;
}

namespace {

// RETURN Again -> the last return point is dropped and the program goes
// on at the label:
//   if (j__lev == 0) qb__error(3, line); / j__lev--; goto Lab_AGAIN;
void returnToLabel(Translator& t, const std::string& target) {
  refuseInDefFn(t, "RETURN");
  t.hdr.gosub = true;
  emitIndented(t, "/* RETURN " + target + " */");
  emitIndented(t, "if (j__lev == 0) " + runErrorCall(t, kErrReturnWithoutGosub) + ";" +
                      t.sourceComment);
  emitIndented(t, "j__lev--; goto " + cLabel(target) + ";");
  t.handled = true;
}

}  // namespace

// RETURN -> back to the site of the last GOSUB
void translateReturn(Translator& t) {
  std::string target = trimmed(basic::mid(t.stmt, 7));
  if (!target.empty()) {
    returnToLabel(t, target);
    return;
  }
  refuseInDefFn(t, "RETURN");
  t.hdr.gosub = true;
  t.returnSeen = true;
  emitIndented(t, "/* RETURN */");
  emitIndented(t, "if (j__lev == 0) " + runErrorCall(t, kErrReturnWithoutGosub) + ";" +
                      t.sourceComment);
  emitIndented(t, "goto Gsb__ret;");
  t.handled = true;
}

}  // namespace vorn
