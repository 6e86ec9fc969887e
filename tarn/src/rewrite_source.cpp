// Runs every line through lexer, classifier and layout, keeping its
// indentation (tabs there become blanks, since vorn trims blanks only),
// and with -r takes off the line numbers that nothing refers to.
#include "rewrite_source.h"

#include "classify.h"
#include "layout.h"
#include "lexer.h"
#include "line_numbers.h"
#include "names.h"

namespace tarn {

namespace {

constexpr std::size_t kTabWidth = 8;

// With -C, vorn copies lines that begin (after blanks) like these into the C file.
bool isCPassThrough(const std::string& line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string::npos) return false;
  for (const char* prefix : {"C ", "CG ", "CH ", "CM "}) {
    if (line.compare(start, std::char_traits<char>::length(prefix), prefix) == 0) return true;
  }
  return false;
}

std::size_t indentationLength(const std::string& line) {
  const std::size_t code = line.find_first_not_of(" \t");
  return code == std::string::npos ? line.size() : code;
}

std::string indentationAsBlanks(const std::string& line) {
  std::string blanks;
  for (std::size_t i = 0; i < indentationLength(line); ++i) {
    blanks += ' ';
    if (line[i] == '\t') {
      while (blanks.size() % kTabWidth != 0) blanks += ' ';
    }
  }
  return blanks;
}

std::optional<TokenLine> tokensOf(const std::string& line, const Options& options) {
  if (options.cPassThrough && isCPassThrough(line)) return std::nullopt;
  TokenLine tokens = lexLine(std::string_view(line).substr(indentationLength(line)), options.crunched);
  classifyTokens(tokens);
  return tokens;
}

std::string render(const std::string& line, const std::optional<TokenLine>& tokens) {
  if (!tokens) return line;
  if (tokens->empty()) return "";
  return indentationAsBlanks(line) + renderTokens(*tokens);
}

}  // namespace

std::vector<std::string> rewriteSource(const std::vector<std::string>& lines, const Options& options) {
  ProgramTokens program;
  for (const std::string& line : lines) program.push_back(tokensOf(line, options));
  canonicaliseNames(program);
  if (options.removeLineNumbers) {
    const auto referenced = referencedLineNumbers(program);
    for (auto& tokens : program) {
      if (tokens) removeUnreferencedLineNumber(*tokens, referenced);
    }
  }
  std::vector<std::string> rewritten;
  for (std::size_t i = 0; i < lines.size(); ++i) rewritten.push_back(render(lines[i], program[i]));
  return rewritten;
}

std::string rewriteLine(const std::string& line, const Options& options) {
  Options single = options;
  single.removeLineNumbers = false;
  return rewriteSource({line}, single).front();
}

}  // namespace tarn
