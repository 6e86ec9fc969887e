// The declarations of a scope's variables, list by list.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/translator.h"

namespace vorn {

// Writes the non-empty declaration lists with writedecl in the order
// integer, single, string, long, double, byte; true when any was written.
bool writeScopeDecls(Translator& t, const std::array<std::string, kDeclListCount>& lists);

// Writes declarations that fit no list ('struct T_Card c'); true when any
// was written.
bool writeExtraDecls(Translator& t, const std::vector<std::string>& decls);

// Type words of the integer and single-precision lists (-l, -d).
const char* integerTypeWord(const Translator& t);
const char* singleTypeWord(const Translator& t);

}  // namespace vorn
