// Cuts the code part of one line (indentation already taken off) into
// tokens. With crunched set, keywords are found inside runs of letters,
// as a Commodore BASIC reads them: FORI=1TO10 gives FOR, I, =, 1, TO, 10.
#pragma once

#include <string_view>

#include "token.h"

namespace tarn {

TokenLine lexLine(std::string_view code, bool crunched);

}  // namespace tarn
