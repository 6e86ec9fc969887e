// What the translators of QuickBASIC's graphics statements share: their
// argument lists (omitted arguments keep their place), points with STEP,
// and the conversions of numbers, colours and strings into C arguments of
// the ix routines.
#pragma once

#include <string>
#include <vector>

namespace vorn {

struct Translator;

// The items of a list split at the commas outside parentheses and string
// literals, trimmed; an omitted item is empty.
std::vector<std::string> qbArguments(const std::string& text);
// The arguments after a statement's point or rectangle: nothing, or ", a,
// b, ..." with at most `most` items, padded with empty ones to `most`;
// any other text stops the run with the final error.
std::vector<std::string> qbTrailingArguments(Translator& t, const std::string& text,
                                             std::size_t most);

// '[STEP] (x, y)' at the start of `text`, which then holds what follows.
struct QbPoint {
  bool step = false;
  std::string x, y;  // rewritten C expressions
};
bool takeQbPoint(Translator& t, std::string& text, QbPoint& point);

// A numeric expression in C; an empty one gives `omitted`.
std::string qbNumber(Translator& t, const std::string& text, const std::string& omitted = "-1");
// The same cast to int, for int parameters.
std::string qbInt(Translator& t, const std::string& text, const std::string& omitted = "-1");
// A string argument in C: a literal or variable as it is, an expression
// staged into tws__S.
std::string qbString(Translator& t, const std::string& text);
bool isStringArgument(Translator& t, const std::string& text);

// Writes `call` (a routine call without its ';') so that a failure is
// QuickBASIC's "Illegal function call" in the statement's line.
void emitChecked(Translator& t, const std::string& call);

// The graphics statements of QuickBASIC, one per file family.
bool translateQbDrawing(Translator& t);   // PSET, PRESET, LINE, CIRCLE, PAINT, DRAW
bool translateQbScreen(Translator& t);    // SCREEN, VIEW, WINDOW, PALETTE, SLEEP, WAIT
bool translateQbText(Translator& t);      // CLS, COLOR, LOCATE
bool translateQbImages(Translator& t);    // GET, PUT

}  // namespace vorn
