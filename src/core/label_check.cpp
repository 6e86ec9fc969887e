/*
 * Gathers labels and gotos from the C lines in the translator's two lists and compares them when
 * the scope closes, since a goto may precede its label. A duplicate label stops the run at once; a
 * missing target is found only by checkLabelReferences.
 */
#include "core/label_check.h"

#include <string>

#include "core/basic_string.h"
#include "core/messages.h"
#include "core/translator.h"

namespace vorn {

namespace {

constexpr std::string_view kGoto = "goto Lab_";

// "Lab_AGAIN" -> "AGAIN", as the program wrote it but in upper case.
std::string basicLabel(std::string_view label) { return std::string(label.substr(4)); }

bool labelChar(char c) { return isLetter(c) || isDigit(c) || c == '_'; }

// Whether position p of a C line is inside a string literal.
bool inLiteral(std::string_view line, std::size_t p) {
  bool inside = false;
  for (std::size_t i = 0; i < p; ++i) {
    // Skips the character after a backslash, so an escaped quote does not end the literal.
    if (line[i] == '\\') ++i;
    else if (line[i] == '"') inside = !inside;
  }
  return inside;
}

[[noreturn]] void labelError(Translator& t, int line, const std::string& text,
                             const std::string& why) {
  fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(line) + " :" + text + "\nvorn: " + why);
}

}  // namespace

void noteLabels(Translator& t, std::string_view line) {
  if (line.substr(0, 4) == "Lab_") {
    std::size_t end = 4;
    while (end < line.size() && labelChar(line[end])) ++end;
    std::string label(line.substr(0, end));
    if (!t.labelsDefined.insert(label).second)
      labelError(t, t.lineNumber, trimmed(t.line), "Duplicate label: " + basicLabel(label));
  }
  for (std::size_t p = line.find(kGoto); p != std::string_view::npos;
       p = line.find(kGoto, p + kGoto.size())) {
    if (inLiteral(line, p)) continue;
    // For "goto Lab_10;" at p = 0, start is 5 and end moves from 9 to 11, giving "Lab_10".
    std::size_t start = p + 5, end = start + 4;
    while (end < line.size() && labelChar(line[end])) ++end;
    // Line number and text are saved here because the error comes later, when t.line may have
    // changed.
    t.labelsUsed.push_back({std::string(line.substr(start, end - start)), t.lineNumber, trimmed(t.line)});
  }
}

void checkLabelReferences(Translator& t) {
  for (const LabelUse& use : t.labelsUsed)
    if (!t.labelsDefined.count(use.label))
      labelError(t, use.line, use.text, "Label not defined: " + basicLabel(use.label));
  // Emptied so that the next scope can reuse the same label names.
  t.labelsUsed.clear();
  t.labelsDefined.clear();
}

}  // namespace vorn
