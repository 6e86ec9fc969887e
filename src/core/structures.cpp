/*
 * Keeps the open blocks as a stack in t.openStructures: openStructure pushes, closeStructure
 * checks the top through requireStructure and pops it, and checkNothingOpen stops the run if an
 * entry is left.
 */
#include "core/structures.h"

#include "core/basic_string.h"
#include "core/messages.h"
#include "core/translator.h"

namespace vorn {

void openStructure(Translator& t, std::string_view kind, std::string_view unclosed) {
  t.openStructures.push_back({kind, t.lineNumber, t.stmt, unclosed});
}

void requireStructure(Translator& t, std::initializer_list<std::string_view> kinds,
                      std::string_view message) {
  // Null when nothing is open; no kind then fits, and the message goes out without its second
  // sentence.
  const OpenStructure* open = innermostStructure(t);
  bool fits = false;
  for (std::string_view k : kinds) fits = fits || (open && open->kind == k);
  if (!fits) {
    // No blank after "line": basic::str puts one before a positive number.
    std::string text = "ERROR in line" + basic::str(t.lineNumber) + ": " + std::string(message) +
                       ": " + t.line;
    if (open)
      text += "\nThe innermost open structure is " + open->statement + " in line" +
              basic::str(open->line) + ".";
    fatal(t, 1, text);
  }
}

OpenStructure closeStructure(Translator& t, std::initializer_list<std::string_view> kinds,
                             std::string_view message) {
  requireStructure(t, kinds, message);
  // fatal does not return, so back() has an entry here; it is moved out before pop_back destroys
  // it.
  OpenStructure closed = std::move(t.openStructures.back());
  t.openStructures.pop_back();
  return closed;
}

const OpenStructure* innermostStructure(const Translator& t) {
  return t.openStructures.empty() ? nullptr : &t.openStructures.back();
}

void checkNothingOpen(Translator& t, const std::string& where) {
  const OpenStructure* open = innermostStructure(t);
  if (!open) return;
  fatalErr(t, 1, "ERROR in line" + basic::str(open->line) + ": " + std::string(open->unclosed) + ": " +
                     open->statement + " is still open at the end of " + where + ".");
}

}  // namespace vorn
