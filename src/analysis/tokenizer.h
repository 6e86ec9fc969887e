// Splitting of BASIC text into items at a delimiter, with delimiters inside
// string literals and parentheses ignored, and the doubling of backslashes
// for text that goes into C string literals.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorn {

struct Translator;

// The items of `text` split at `d1` or `d2` (0: no second delimiter), each
// trimmed; adjacent delimiters give no item, a span of blanks an empty one.
// Text after the last delimiter that splits is dropped (unbalanced quotes or
// parentheses). Stops the run past TMAX items.
std::vector<std::string> splitItems(Translator& t, std::string_view text,
                                    char d1, char d2 = 0);

// The same split as views into `text`, in `items` (cleared first), for a
// caller that keeps the text and a vector of its own: no item is copied.
void splitItemViews(Translator& t, std::string_view text, char d1, char d2,
                    std::vector<std::string_view>& items);

// The items of `text` at its commas outside strings and parentheses, each
// trimmed, empty ones kept: "A, , B" gives "A", "", "B". For statements whose
// omitted arguments count, which splitItems would drop.
std::vector<std::string> commaItems(std::string_view text);

// The same split, stored in TokenList slots 1..count; slots above the count
// keep what an earlier split left there. Returns the count.
int tokenix(Translator& t, std::string_view text, char d1, char d2 = 0);

// Doubles every backslash inside a string literal, so that the literal
// reads the same in C; an integer division's backslash stays.
void dblslash(std::string& s);

}  // namespace vorn
