/*
 * Gives names one spelling across the program in two walks over the tokens. The first gathers the
 * SUB names, so a call can stand above its definition; the second changes tokens in place, in
 * source order, which makes the earliest spelling win. The headerName marks set on the way are
 * read by renderTokens, so this has to run before the lines are rendered.
 */
#include "names.h"

#include <set>
#include <string>
#include <unordered_map>

#include "keywords.h"

namespace tarn {

namespace {

bool isName(const Token& token) {
  return token.kind == TokenKind::Word && token.role == WordRole::Name;
}

bool isSuffix(char c) { return c == '%' || c == '&' || c == '!' || c == '#' || c == '$'; }

// The name without its type suffix: A% and A share their spelling.
std::string baseOf(const std::string& text) {
  return !text.empty() && isSuffix(text.back()) ? text.substr(0, text.size() - 1) : text;
}

std::set<std::string> subNames(const ProgramTokens& program) {
  std::set<std::string> names;
  for (const auto& tokens : program) {
    if (!tokens) continue;
    for (std::size_t i = 1; i < tokens->size(); ++i) {
      const Token& previous = (*tokens)[i - 1];
      if ((*tokens)[i].headerName && previous.text == "SUB") names.insert(toUpper((*tokens)[i].text));
    }
  }
  return names;
}

}  // namespace

void canonicaliseNames(ProgramTokens& program) {
  std::unordered_map<std::string, std::string> firstSpelling;
  const std::set<std::string> subs = subNames(program);
  for (auto& tokens : program) {
    if (!tokens) continue;
    for (Token& token : *tokens) {
      if (!isName(token)) continue;
      const std::string base = baseOf(token.text);
      const auto [entry, added] = firstSpelling.emplace(toUpper(base), base);
      // Only the base is replaced: after Count%, a later COUNT$ becomes Count$.
      if (!added) token.text = entry->second + token.text.substr(base.size());
      if (token.startsStatement && subs.count(toUpper(token.text))) token.headerName = true;
    }
  }
}

}  // namespace tarn
