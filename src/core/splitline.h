// Cutting a line into statements.
#pragma once

namespace vorn {

struct Translator;

// Splits t.line into t.statements; sets the remark and the THEN count.
void splitline(Translator& t);

}  // namespace vorn
