// Statements that only give names their types: DEFINT and friends, COMMON,
// and the TYPE blocks. The pre-scan has read them already; the header
// declares the records and the scopes their variables, so nothing is
// written in place.
#include <string>

#include "core/basic_string.h"
#include "core/translator.h"
#include "stmt/stmt.h"

namespace vorn {

// "DEFINT A-Z" -> nothing (names starting with A..Z are integers)
void translateDefType(Translator& t) { t.handled = true; }

// "COMMON SHARED a, b()" -> nothing (the shared names are in the header)
void translateCommon(Translator& t) { t.handled = true; }

// "TYPE Card" ... "END TYPE" -> nothing here; the header writes the struct.
void translateTypeBlock(Translator& t) {
  if (!t.inTypeBlock) {
    if (!startsWith(t.stmt, "TYPE ")) return;
    t.inTypeBlock = true;
  } else if (startsWith(t.stmt, "END TYPE")) {
    t.inTypeBlock = false;
  }
  t.handled = true;
}

}  // namespace vorn
