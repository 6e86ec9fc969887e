// Line numbers for -r: which ones a GOTO, GOSUB, THEN or ELSE refers to,
// and taking the others off the lines they begin.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "token.h"

namespace tarn {

// The lines of a program; a line that tarn copies unchanged has no tokens.
using ProgramTokens = std::vector<std::optional<TokenLine>>;

std::set<std::string> referencedLineNumbers(const ProgramTokens& program);

void removeUnreferencedLineNumber(TokenLine& tokens, const std::set<std::string>& referenced);

}  // namespace tarn
