// The steps of classifyTokens, each one pass over the tokens of a line.
#include "classify.h"

#include <cstddef>

#include "keywords.h"

namespace tarn {

namespace {

bool isKeyword(const Token& token, std::string_view upper) {
  return token.kind == TokenKind::Word && token.role == WordRole::Keyword && token.text == upper;
}

Token makeToken(TokenKind kind, std::string text, bool startsStatement) {
  Token token{kind, std::move(text)};
  token.startsStatement = startsStatement;
  return token;
}

// An apostrophe remark becomes "REM" + its text; a remark that follows a
// statement gets the ":" that makes it a statement of its own.
void remarksAsStatements(TokenLine& tokens) {
  if (tokens.empty() || tokens.back().kind != TokenKind::Remark) return;
  std::size_t rem = tokens.size() - 1;
  if (tokens[rem].apostrophe) {
    tokens.insert(tokens.begin() + rem, makeToken(TokenKind::Word, "REM", tokens[rem].startsStatement));
  } else {
    --rem;  // the lexer ends a line at the REM word, so it stands just before
  }
  if (!tokens[rem].startsStatement) {
    tokens.insert(tokens.begin() + rem, makeToken(TokenKind::Colon, ":", false));
    tokens[rem + 1].startsStatement = true;
  }
}

// A dialect statement word followed by "=" is a variable being assigned
// (marker = 2), and MIN, MAX, EXISTS are names unless "(" follows.
void assignRole(TokenLine& tokens, std::size_t i) {
  Token& token = tokens[i];
  const auto wordClass = classOfWord(token.text);
  const bool parenNext = i + 1 < tokens.size() && tokens[i + 1].kind == TokenKind::OpenParen;
  const bool assigned = i + 1 < tokens.size() && tokens[i + 1].text == "=";
  const bool afterSet = i > 0 && tokens[i - 1].startsStatement && isKeyword(tokens[i - 1], "SET");
  if (wordClass == WordClass::Reserved) {
    token.role = WordRole::Keyword;
  } else if (wordClass == WordClass::Function || (wordClass == WordClass::CallFunction && parenNext)) {
    token.role = WordRole::Function;
  } else if (wordClass == WordClass::StatementWord && token.startsStatement && !assigned) {
    token.role = WordRole::Keyword;
  } else if (afterSet && isSetAttribute(token.text)) {
    token.role = WordRole::Keyword;
  } else {
    return;
  }
  token.text = toUpper(token.text);
}

void assignRoles(TokenLine& tokens) {
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind == TokenKind::Word) assignRole(tokens, i);
  }
}

int depthChange(const Token& token) {
  if (token.kind == TokenKind::OpenParen) return 1;
  if (token.kind == TokenKind::CloseParen) return -1;
  return 0;
}

// LINE (0, 0)-(9, 9) and XCLIP (0, 0)-(9, 9): the dash joins two points.
void markPointJoins(TokenLine& tokens, std::size_t begin, std::size_t end) {
  int depth = 0;
  for (std::size_t i = begin; i < end; ++i) {
    depth += depthChange(tokens[i]);
    const bool dash = tokens[i].kind == TokenKind::Operator && tokens[i].text == "-";
    if (dash && depth == 0 && i > begin && i + 1 < end &&
        tokens[i - 1].kind == TokenKind::CloseParen && tokens[i + 1].kind == TokenKind::OpenParen) {
      tokens[i].pointJoin = true;
    }
  }
}

// In LINE (..)-(..), colour, mode the third item may be the word B or BF.
void markBoxModes(TokenLine& tokens, std::size_t begin, std::size_t end) {
  int depth = 0;
  int item = 1;
  for (std::size_t i = begin; i < end; ++i) {
    Token& token = tokens[i];
    depth += depthChange(token);
    if (token.kind == TokenKind::Comma && depth == 0) ++item;
    if (token.kind != TokenKind::Word || token.role != WordRole::Name || item < 3) continue;
    const std::string upper = toUpper(token.text);
    const bool alone = tokens[i - 1].kind == TokenKind::Comma &&
                       (i + 1 == end || tokens[i + 1].kind == TokenKind::Comma);
    if ((upper == "B" || upper == "BF") && alone) {
      token.role = WordRole::Keyword;
      token.text = upper;
    }
  }
}

std::size_t statementEnd(const TokenLine& tokens, std::size_t begin) {
  std::size_t end = begin + 1;
  while (end < tokens.size() && !tokens[end].startsStatement) ++end;
  return end;
}

void markGraphicsStatements(TokenLine& tokens) {
  for (std::size_t begin = 0; begin < tokens.size(); begin = statementEnd(tokens, begin)) {
    const std::size_t end = statementEnd(tokens, begin);
    const bool pointNext = begin + 1 < end && tokens[begin + 1].kind == TokenKind::OpenParen;
    const bool line = isKeyword(tokens[begin], "LINE") && pointNext;
    if (line || isKeyword(tokens[begin], "XCLIP")) markPointJoins(tokens, begin, end);
    if (line) markBoxModes(tokens, begin, end);
  }
}

// COMMON /block/ a: the name sits tight between its slashes.
void markBlockName(TokenLine& tokens, std::size_t begin, std::size_t end) {
  bool open = true;
  for (std::size_t i = begin + 1; i < end; ++i) {
    if (tokens[i].kind != TokenKind::Operator || tokens[i].text != "/") continue;
    if (open) tokens[i].unary = true;
    else tokens[i].tightBefore = true;
    open = !open;
  }
}

// DEFINT A-Z, DEFSTR S, T-V: the dash of a letter range takes no blanks.
void markLetterRanges(TokenLine& tokens) {
  for (std::size_t begin = 0; begin < tokens.size(); begin = statementEnd(tokens, begin)) {
    const Token& first = tokens[begin];
    if (first.kind != TokenKind::Word || first.role != WordRole::Keyword) continue;
    const std::size_t end = statementEnd(tokens, begin);
    if (first.text == "COMMON") {
      markBlockName(tokens, begin, end);
      continue;
    }
    if (first.text.compare(0, 3, "DEF") != 0 || first.text.size() != 6) continue;
    for (std::size_t i = begin + 1; i < end; ++i)
      if (tokens[i].kind == TokenKind::Operator && tokens[i].text == "-") tokens[i].pointJoin = true;
  }
}

void markHeaderNames(TokenLine& tokens) {
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    const bool afterHeaderWord = isKeyword(tokens[i - 1], "SUB") || isKeyword(tokens[i - 1], "FUNCTION") ||
                                 isKeyword(tokens[i - 1], "DEF");
    if (afterHeaderWord && tokens[i].kind == TokenKind::Word && tokens[i].role == WordRole::Name) {
      tokens[i].headerName = true;
    }
  }
}

// What stands before a sign decides: after an operand it is binary,
// anywhere else (line start, "(", ",", an operator, a keyword) unary.
bool isOperand(const Token& token) {
  switch (token.kind) {
    case TokenKind::Word: return token.role != WordRole::Keyword;
    case TokenKind::Number:
    case TokenKind::String:
    case TokenKind::CloseParen:
    case TokenKind::Other: return true;
    default: return false;
  }
}

void markUnarySigns(TokenLine& tokens) {
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    Token& token = tokens[i];
    const bool sign = token.kind == TokenKind::Operator && (token.text == "+" || token.text == "-");
    if (sign && !token.pointJoin) token.unary = i == 0 || !isOperand(tokens[i - 1]);
  }
}

}  // namespace

void classifyTokens(TokenLine& tokens) {
  remarksAsStatements(tokens);
  assignRoles(tokens);
  markGraphicsStatements(tokens);
  markLetterRanges(tokens);
  markHeaderNames(tokens);
  markUnarySigns(tokens);
}

}  // namespace tarn
