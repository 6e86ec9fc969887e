// Learns what the tokens of one line are: which words are keywords or
// intrinsics (and writes those in upper case), which signs are unary, the
// dash between two graphics points, the box modes B and BF of LINE, SUB
// and FUNCTION names, and turns a remark into a REM statement of its own.
#pragma once

#include "token.h"

namespace tarn {

void classifyTokens(TokenLine& tokens);

}  // namespace tarn
