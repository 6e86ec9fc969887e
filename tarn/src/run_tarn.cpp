// Files and messages around the rewriter. Errors go to standard error and
// stop the run before anything is written; the report of changed lines
// goes to standard output unless -q is given.
#include "run_tarn.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "options.h"
#include "rewrite_source.h"
#include "source_text.h"

namespace tarn {

namespace {

std::optional<std::string> readFile(const std::string& name) {
  std::error_code error;
  if (std::filesystem::is_directory(name, error)) return std::nullopt;
  std::ifstream in(name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return content.str();
}

bool writeFile(const std::string& name, const std::string& content) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << content;
  out.close();
  return !out.fail();
}

std::vector<SourceLine> rewriteKeepingEnds(const std::vector<SourceLine>& source, const Options& options) {
  std::vector<std::string> texts;
  for (const SourceLine& line : source) texts.push_back(line.text);
  const std::vector<std::string> rewritten = rewriteSource(texts, options);
  std::vector<SourceLine> result = source;
  for (std::size_t i = 0; i < result.size(); ++i) result[i].text = rewritten[i];
  return result;
}

void reportChanges(const std::vector<SourceLine>& before, const std::vector<SourceLine>& after,
                   const Options& options, std::ostream& out) {
  out << "tarn: " << options.inputName << " -> " << outputNameFor(options.inputName) << '\n';
  std::size_t changed = 0;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (after[i].text == before[i].text) continue;
    ++changed;
    out << "  line " << i + 1 << ": " << after[i].text << '\n';
  }
  out << "tarn: " << changed << " of " << after.size() << " lines changed\n";
}

int failWith(std::ostream& err, const std::string& message) {
  err << "tarn: " << message << '\n';
  return 1;
}

std::string tooLong(const std::string& name, std::size_t line, const char* when) {
  return name + ": line " + std::to_string(line) + " is longer than " + std::to_string(kLongestLine) +
         " characters" + when + " (line end included)";
}

}  // namespace

int runTarn(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const ParsedArguments parsed = parseArguments(arguments);
  if (!parsed.options) return failWith(err, parsed.problem + "\n" + kUsage);
  const Options& options = *parsed.options;
  if (options.help) {
    out << kHelp;
    return 0;
  }
  if (options.version) {
    err << "Version: " << TARN_VERSION << '\n';
    return 0;
  }

  const auto content = readFile(options.inputName);
  if (!content) return failWith(err, "cannot read '" + options.inputName + "'");
  const std::vector<SourceLine> source = splitLines(*content);
  if (const auto line = firstOverlongLine(source)) return failWith(err, tooLong(options.inputName, *line, ""));

  const std::vector<SourceLine> result = rewriteKeepingEnds(source, options);
  if (const auto line = firstOverlongLine(result)) {
    return failWith(err, tooLong(options.inputName, *line, " once rewritten"));
  }
  const std::string outputName = outputNameFor(options.inputName);
  if (!writeFile(outputName, joinLines(result))) return failWith(err, "cannot write '" + outputName + "'");
  if (!options.quiet) reportChanges(source, result, options, out);
  return 0;
}

}  // namespace tarn
