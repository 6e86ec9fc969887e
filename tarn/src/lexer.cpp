// The lexer: one pass over the code of a line, left to right. It marks the
// first token of every statement (line start, after a line number, after
// ":", THEN and ELSE), reads "?" there as PRINT, and ends the line at REM
// or at an apostrophe, whose text it keeps as one Remark token.
#include "lexer.h"

#include <cctype>

#include "keywords.h"

namespace tarn {

namespace {

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isNameChar(char c) { return isLetter(c) || isDigit(c) || c == '_' || c == '.'; }
bool isTypeSuffix(char c) { return c == '$' || c == '%' || c == '&' || c == '!' || c == '#' || c == '?'; }
bool isNumberSuffix(char c) { return c == '!' || c == '#' || c == '%' || c == '&'; }

bool isAllDigits(std::string_view text) {
  for (char c : text) {
    if (!isDigit(c)) return false;
  }
  return !text.empty();
}

class Lexer {
 public:
  Lexer(std::string_view code, bool crunched) : code_(code), crunched_(crunched) {}

  TokenLine run() {
    while (!done_) {
      spaceBefore_ = skipBlanks();
      if (pos_ >= code_.size()) break;
      lexOne();
    }
    return tokens_;
  }

 private:
  bool skipBlanks() {
    const std::size_t start = pos_;
    while (pos_ < code_.size() && isBlank(code_[pos_])) ++pos_;
    return pos_ > start;
  }

  char at(std::size_t i) const { return i < code_.size() ? code_[i] : '\0'; }

  void lexOne() {
    const char c = code_[pos_];
    if (c == '"') return lexString();
    if (c == '\'') return lexRemark(true);
    if (isDigit(c) || (c == '.' && isDigit(at(pos_ + 1)))) return lexNumber();
    if (c == '&' && std::string_view("HhOo").find(at(pos_ + 1)) != std::string_view::npos) {
      return lexHexNumber();
    }
    if (isLetter(c)) return crunched_ ? lexCrunchedWord() : lexFreeWord();
    if (c == '?' && atStatementStart_) {
      ++pos_;
      return emit(TokenKind::Word, "PRINT");
    }
    lexPunctuation();
  }

  void lexString() {
    const std::size_t close = code_.find('"', pos_ + 1);
    const std::size_t end = close == std::string_view::npos ? code_.size() : close + 1;
    emit(TokenKind::String, std::string(code_.substr(pos_, end - pos_)));
    pos_ = end;
  }

  // An apostrophe remark, or the text after REM. Where tarn writes the
  // REM itself (apostrophe, crunched source) one blank separates the text.
  void lexRemark(bool apostrophe) {
    if (apostrophe) ++pos_;
    std::string body(code_.substr(pos_));
    if ((apostrophe || crunched_) && !body.empty() && !isBlank(body[0])) body = " " + body;
    emit(TokenKind::Remark, body);
    tokens_.back().apostrophe = apostrophe;
    done_ = true;
  }

  void lexNumber() {
    const std::size_t start = pos_;
    while (isDigit(at(pos_))) ++pos_;
    if (at(pos_) == '.') {
      ++pos_;
      while (isDigit(at(pos_))) ++pos_;
    }
    if (std::string_view("EeDd").find(at(pos_)) != std::string_view::npos) {
      const std::size_t digit = (at(pos_ + 1) == '+' || at(pos_ + 1) == '-') ? pos_ + 2 : pos_ + 1;
      if (isDigit(at(digit))) {
        pos_ = digit;
        while (isDigit(at(pos_))) ++pos_;
      }
    }
    if (isNumberSuffix(at(pos_))) ++pos_;
    const std::string text(code_.substr(start, pos_ - start));
    emit(tokens_.empty() && isAllDigits(text) ? TokenKind::LineNumber : TokenKind::Number, text);
  }

  void lexHexNumber() {
    const std::size_t start = pos_;
    pos_ += 2;
    while (isHexDigit(at(pos_))) ++pos_;
    if (at(pos_) == '&') ++pos_;
    emit(TokenKind::Number, std::string(code_.substr(start, pos_ - start)));
  }

  // A free-form word runs over letters, digits, "_" and "."; a type suffix
  // ends it. The # after a keyword (PRINT#1) is the file mark, no suffix.
  void lexFreeWord() {
    const std::size_t start = pos_;
    while (isNameChar(at(pos_))) ++pos_;
    const std::string_view base = code_.substr(start, pos_ - start);
    const char suffix = at(pos_);
    if (isTypeSuffix(suffix) && !(suffix == '#' && classOfWord(base) == WordClass::Reserved)) ++pos_;
    emitWord(std::string(code_.substr(start, pos_ - start)));
  }

  // In crunched source a keyword may begin at any letter: a name ends
  // where the next keyword begins.
  void lexCrunchedWord() {
    const std::size_t keyword = keywordLengthAt(code_, pos_, atStatementStart_);
    if (keyword > 0) {
      const std::string text(code_.substr(pos_, keyword));
      pos_ += keyword;
      return emitWord(text);
    }
    const std::size_t start = pos_;
    ++pos_;
    while (isLetter(at(pos_)) ? keywordLengthAt(code_, pos_, false) == 0 : isNameChar(at(pos_))) {
      ++pos_;
    }
    if (isTypeSuffix(at(pos_))) ++pos_;
    emitWord(std::string(code_.substr(start, pos_ - start)));
  }

  void emitWord(const std::string& text) {
    const bool statementStart = atStatementStart_;
    emit(TokenKind::Word, text);
    if (toUpper(text) == "REM") {
      spaceBefore_ = false;
      lexRemark(false);
    } else if (statementStart && toUpper(text) == "DATA") {
      lexDataItems();
    }
  }

  // The items of DATA are text as written, up to a ":" outside quotes:
  // blanks inside unquoted items belong to them.
  void lexDataItems() {
    spaceBefore_ = skipBlanks();
    const std::size_t start = pos_;
    bool quote = false;
    while (pos_ < code_.size() && (quote || code_[pos_] != ':')) {
      if (code_[pos_] == '"') quote = !quote;
      ++pos_;
    }
    std::size_t end = pos_;
    while (end > start && isBlank(code_[end - 1])) --end;
    if (end > start) {
      spaceBefore_ = true;
      emit(TokenKind::Other, std::string(code_.substr(start, end - start)));
    }
  }

  void lexPunctuation() {
    const char c = code_[pos_];
    const char next = at(pos_ + 1);
    ++pos_;
    switch (c) {
      case ',': return emit(TokenKind::Comma, ",");
      case ';': return emit(TokenKind::Semicolon, ";");
      case ':': return emit(TokenKind::Colon, ":");
      case '(': return emit(TokenKind::OpenParen, "(");
      case ')': return emit(TokenKind::CloseParen, ")");
      case '#': return emit(TokenKind::Hash, "#");
      case '<': return emitRelation(next == '=' ? "<=" : next == '>' ? "<>" : "<");
      case '>': return emitRelation(next == '=' ? ">=" : next == '<' ? "<>" : ">");
      case '=': return emitRelation(next == '<' ? "<=" : next == '>' ? ">=" : "=");
      case '+': case '-': case '*': case '/': case '\\': case '^':
        return emit(TokenKind::Operator, std::string(1, c));
      default: return emit(TokenKind::Other, std::string(1, c));
    }
  }

  // Relations of two characters are written <=, >= and <> whatever order
  // the source gave them.
  void emitRelation(const std::string& text) {
    if (text.size() == 2) ++pos_;
    emit(TokenKind::Operator, text);
  }

  void emit(TokenKind kind, std::string text) {
    Token token{kind, std::move(text)};
    token.spaceBefore = spaceBefore_;
    token.startsStatement = atStatementStart_;
    tokens_.push_back(std::move(token));
    atStatementStart_ = startsNextStatement(tokens_.back());
  }

  static bool startsNextStatement(const Token& token) {
    if (token.kind == TokenKind::Colon || token.kind == TokenKind::LineNumber) return true;
    if (token.kind != TokenKind::Word) return false;
    const std::string upper = toUpper(token.text);
    return upper == "THEN" || upper == "ELSE";
  }

  std::string_view code_;
  bool crunched_;
  std::size_t pos_ = 0;
  TokenLine tokens_;
  bool atStatementStart_ = true;
  bool spaceBefore_ = false;
  bool done_ = false;
};

}  // namespace

TokenLine lexLine(std::string_view code, bool crunched) { return Lexer(code, crunched).run(); }

}  // namespace tarn
