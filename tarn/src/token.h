// One token of a BASIC line as tarn sees it, with what the later steps
// learn about it (its role, whether a sign is unary, ...).
#pragma once

#include <string>
#include <vector>

namespace tarn {

enum class TokenKind {
  Word,        // a name, keyword or intrinsic, type suffix included
  Number,      // 12, 1.5E+3, .5, 2!, &H1F
  LineNumber,  // the number that begins a line
  String,      // a literal, quotes included (the closing one may be missing)
  Operator,    // + - * / \ ^ = < > <= >= <>
  Comma,
  Semicolon,
  Colon,
  OpenParen,
  CloseParen,
  Hash,        // the # before a file number
  Remark,      // the text after REM or after an apostrophe, kept as written
  Other,       // any other character; it keeps the blanks it had
};

enum class WordRole { Name, Keyword, Function };

struct Token {
  TokenKind kind;
  std::string text;
  bool spaceBefore = false;      // a blank or tab stood before it in the source
  bool startsStatement = false;  // first token of a statement
  WordRole role = WordRole::Name;
  bool unary = false;            // a sign that takes no blank after it
  bool pointJoin = false;        // the - between two points: (0, 0)-(9, 9)
  bool headerName = false;       // a SUB or FUNCTION name: blank before its "("
  bool apostrophe = false;       // a remark that began with '
  bool tightBefore = false;      // no blank before it: the closing / of COMMON /block/
};

using TokenLine = std::vector<Token>;

}  // namespace tarn
