// Numbers are compared without their leading zeros, so "GOTO 010" keeps
// the line numbered 10.
#include "line_numbers.h"

#include <cctype>

namespace tarn {

namespace {

// A number made of zeros alone becomes "0" rather than an empty string: "010" gives "10", "000"
// gives "0".
std::string withoutLeadingZeros(const std::string& number) {
  const std::size_t first = number.find_first_not_of('0');
  return first == std::string::npos ? "0" : number.substr(first);
}

// The lexer gives LineNumber only to a line's first token, so a jump target arrives as Number; the
// digit test turns away 10.5, 1E3 and &H10.
bool isLabel(const Token& token) {
  if (token.kind != TokenKind::Number || token.text.empty()) return false;
  for (char c : token.text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

bool isKeyword(const Token& token, const char* upper) {
  return token.kind == TokenKind::Word && token.role == WordRole::Keyword && token.text == upper;
}

// GOTO and GOSUB may name a list (ON n GOTO 10, 20); THEN and ELSE one number.
void collectFrom(const TokenLine& tokens, std::set<std::string>& referenced) {
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    const bool list = isKeyword(tokens[i], "GOTO") || isKeyword(tokens[i], "GOSUB");
    if (!list && !isKeyword(tokens[i], "THEN") && !isKeyword(tokens[i], "ELSE")) continue;
    std::size_t j = i + 1;
    while (j < tokens.size() && isLabel(tokens[j])) {
      referenced.insert(withoutLeadingZeros(tokens[j].text));
      // With GOTO 10, 20 the step of two goes from 10 over the comma to 20; a trailing comma ends
      // the list.
      const bool more = list && j + 2 < tokens.size() && tokens[j + 1].kind == TokenKind::Comma;
      if (!more) break;
      j += 2;
    }
  }
}

}  // namespace

// Has to see the whole program before a number is removed, since a jump may point backwards or
// forwards.
std::set<std::string> referencedLineNumbers(const ProgramTokens& program) {
  std::set<std::string> referenced;
  for (const auto& line : program) {
    if (line) collectFrom(*line, referenced);
  }
  return referenced;
}

void removeUnreferencedLineNumber(TokenLine& tokens, const std::set<std::string>& referenced) {
  if (tokens.empty() || tokens.front().kind != TokenKind::LineNumber) return;
  // A line that held nothing but its number is left with no tokens.
  if (referenced.count(withoutLeadingZeros(tokens.front().text)) == 0) tokens.erase(tokens.begin());
}

}  // namespace tarn
