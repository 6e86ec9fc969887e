// The translator's own string operations, with BASIC's names and meanings:
// positions are 1-based and a slice past the end of a text is short or
// empty. The argument errors stop the run with the run-time routines' own
// messages.
#pragma once

#include <array>
#include <climits>
#include <string>
#include <string_view>

namespace vorn {

// Removes leading and trailing blanks (code 32 only; a tab stays). Both
// are called for nearly every statement, and most texts have no outer
// blank: the test for that is inline.
void trimOuterBlanks(std::string& s);
inline void trimBlanks(std::string& s) {
  if (!s.empty() && (s.front() == ' ' || s.back() == ' ')) trimOuterBlanks(s);
}
std::string trimmed(std::string_view s);
// The same without a copy: a view into `s`.
inline std::string_view trimmedView(std::string_view s) {
  std::size_t first = 0, end = s.size();
  while (first < end && s[first] == ' ') ++first;
  while (end > first && s[end - 1] == ' ') --end;
  return s.substr(first, end - first);
}

// Position (0-based) of the ')' that closes the '(' at `open`, outside
// string literals, or npos when it is not closed.
std::size_t closingParen(std::string_view s, std::size_t open);

namespace basic {

// MID$(s, start, n): at most n characters from position start.
std::string mid(std::string_view s, long start, long n = LONG_MAX);
// LEFT$(s, n) and RIGHT$(s, n).
std::string left(std::string_view s, long n);
// MID$ and LEFT$ as views into s, for slices that are only read: the same
// checks and errors, no copy.
std::string_view midView(std::string_view s, long start, long n = LONG_MAX);
std::string_view leftView(std::string_view s, long n);
std::string right(std::string_view s, long n);
// SPACE$(n): n blanks, none for a negative n.
std::string space(long n);
// STR$(x): C's "% G".
std::string str(double x);
// VAL(s): the BASIC number at the start of s (leading blanks skipped), 0
// when there is none. Only digits, one point and an E exponent count, so
// words such as INF or NAN read as 0.
double val(std::string_view s);
// The number of characters that VAL reads (leading blanks included).
std::size_t valLength(std::string_view s);
// VAL truncated toward zero, as line and file numbers are read.
long intVal(std::string_view s);

}  // namespace basic

// The pieces joined into one text that is sized once: emitted lines are
// built from many pieces, and a chain of + makes a temporary for each.
template <typename... Pieces>
std::string concat(const Pieces&... pieces) {
  std::string s;
  s.reserve((std::string_view(pieces).size() + ...));
  (s.append(std::string_view(pieces)), ...);
  return s;
}

// Exact comparison of the leading characters.
inline bool startsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// Exact comparison of the trailing characters.
inline bool endsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Whether `word` stands at 1-based position p: MID$(s, p, LEN(word)) = word,
// without making the slice.
inline bool textAt(std::string_view s, long p, std::string_view word) {
  return p >= 1 && static_cast<std::size_t>(p - 1) <= s.size() &&
         s.substr(static_cast<std::size_t>(p - 1), word.size()) == word;
}

// The character at 1-based position p, or NUL outside the text.
inline char charAt(std::string_view s, long p) {
  return p >= 1 && p <= static_cast<long>(s.size()) ? s[p - 1] : '\0';
}

inline bool isLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A set of characters as a table: one look-up per character of a scan,
// where strcspn or find_first_of would first build their own each call.
using CharSet = std::array<bool, 256>;

constexpr CharSet charSet(std::string_view chars) {
  CharSet set{};
  for (char c : chars) set[static_cast<unsigned char>(c)] = true;
  return set;
}

inline bool inSet(const CharSet& set, char c) { return set[static_cast<unsigned char>(c)]; }

// Whether any character of `text` is in `set`.
inline bool holdsAny(std::string_view text, const CharSet& set) {
  for (char c : text)
    if (inSet(set, c)) return true;
  return false;
}

}  // namespace vorn
