// Graphics drawing statements.
// Not translated yet: every statement falls through.
#include "stmt/stmt.h"

namespace vorn {

void translateLine(Translator&) {}
void translateMarker(Translator&) {}
void translatePline(Translator&) {}
void translatePmarker(Translator&) {}
void translatePset(Translator&) {}
void translateXupdate(Translator&) {}
void translateXcls(Translator&) {}
void translateXtext(Translator&) {}
void translateFarea(Translator&) {}
void translateCircle(Translator&) {}

}  // namespace vorn
