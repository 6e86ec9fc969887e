// The one rule of layout: whether a blank stands between two tokens.
#include "layout.h"

namespace tarn {

namespace {

bool closesSomething(TokenKind kind) {
  return kind == TokenKind::Comma || kind == TokenKind::Semicolon || kind == TokenKind::Colon ||
         kind == TokenKind::CloseParen;
}

// A header name is excluded, so a blank is written before its "(", as after a keyword; array and
// function names take theirs directly.
bool callsWithParen(const Token& word) {
  if (word.kind != TokenKind::Word || word.headerName) return false;
  return word.role == WordRole::Name || word.role == WordRole::Function;
}

bool blankBetween(const Token& previous, const Token& current) {
  if (current.kind == TokenKind::Remark) return false;  // its text brings its own blank
  // Tested before the punctuation rules, so that a token of kind Other keeps the spacing recorded
  // for it on both sides, even beside a comma.
  if (current.kind == TokenKind::Other || previous.kind == TokenKind::Other) return current.spaceBefore;
  if (closesSomething(current.kind) || current.tightBefore) return false;
  if (previous.kind == TokenKind::OpenParen || previous.kind == TokenKind::Hash) return false;
  if (previous.pointJoin || current.pointJoin) return false;
  // A sign marked unary clings to its operand: X = -1 keeps -1 together, while X - 1 gets both
  // blanks.
  if (previous.kind == TokenKind::Operator && previous.unary) return false;
  if (current.kind == TokenKind::OpenParen) return !callsWithParen(previous);
  return true;
}

}  // namespace

std::string renderTokens(const TokenLine& tokens) {
  std::string text;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (i > 0 && blankBetween(tokens[i - 1], tokens[i])) text += ' ';
    text += tokens[i].text;
  }
  return text;
}

}  // namespace tarn
