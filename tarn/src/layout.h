// Writes classified tokens back as text in the editor's layout: one blank
// between words, around every infix operator and after each comma,
// semicolon and colon; none inside parentheses, after a unary sign or the
// file mark #, nor before the "(" of an array, function or call.
#pragma once

#include <string>

#include "token.h"

namespace tarn {

std::string renderTokens(const TokenLine& tokens);

}  // namespace tarn
