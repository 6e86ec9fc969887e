// The words of the dialect that tarn writes in upper case, and where each
// counts as a keyword. Names that are no keyword keep the case they have.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarn {

enum class WordClass {
  Reserved,        // a keyword wherever it stands (PRINT, THEN, MOD, AS, ...)
  Function,        // an intrinsic function or value wherever it stands (LEFT$, RND)
  CallFunction,    // an intrinsic only when "(" follows (MIN, MAX, EXISTS)
  StatementWord,   // a keyword only at the start of a statement (PAUSE, XTEXT)
};

std::string toUpper(std::string_view text);

// The class of a word, compared without regard to case.
std::optional<WordClass> classOfWord(std::string_view word);

// An attribute name of the SET statement (LCOL, TXAL, DMOD, ...).
bool isSetAttribute(std::string_view word);

// For crunched source: the longest keyword that begins at text[pos]
// (without regard to case), or 0. Statement words count only when
// atStatementStart; call functions only when "(" follows them.
std::size_t keywordLengthAt(std::string_view text, std::size_t pos, bool atStatementStart);

}  // namespace tarn
