// Console statements.
// Not translated yet: every statement falls through.
#include "stmt/stmt.h"

namespace vorn {

void translatePrint(Translator&) {}
void translateLocate(Translator&) {}
void translateColor(Translator&) {}
void translateCls(Translator&) {}
void translateInput(Translator&) {}

}  // namespace vorn

#include "stmt/console.h"

namespace vorn {

PrintFormat printfmt(Translator&, std::string&) { return {}; }
void stagestr(Translator&, const std::string&) {}
InputFormat inputfmt(Translator&, const std::string&, bool) { return {}; }

}  // namespace vorn
