// Files and messages around the rewriter. Errors go to standard error and
// stop the run before anything is written; the report of changed lines
// goes to standard output unless -q is given.
#include "run_tarn.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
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

// What reading the source gave: its content, or the number of the first
// line found longer than a line may be.
struct ReadResult {
  std::optional<std::string> content;
  std::size_t overlongLine = 0;
};

// Reads the file block by block and stops at the first line longer than
// kLongestLine (its end included), so that a file without line ends
// (/dev/zero) is not read whole into memory.
ReadResult readFile(const std::string& name) {
  ReadResult result;
  std::error_code error;
  if (std::filesystem::is_directory(name, error)) return result;
  std::ifstream in(name, std::ios::binary);
  if (!in) return result;
  std::string content;
  std::size_t lineLength = 0, line = 1;
  char block[65536];
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    std::size_t n = static_cast<std::size_t>(in.gcount());
    for (std::size_t i = 0; i < n; ++i) {
      if (block[i] == '\n') {
        lineLength = 0;
        ++line;
      } else if (++lineLength > kLongestLine) {
        result.overlongLine = line;
        return result;
      }
    }
    content.append(block, n);
  }
  if (in.bad()) return result;
  result.content = std::move(content);
  return result;
}

// Writes a new file beside `name` and renames it over `name`, so that a
// link or another file of that name is replaced, never written through.
bool writeFile(const std::string& name, const std::string& content) {
  std::string temporary = name + ".XXXXXX";
  int fd = mkstemp(temporary.data());
  if (fd < 0) return false;
  mode_t mask = umask(0);
  umask(mask);
  bool ok = fchmod(fd, 0666 & ~mask) == 0;
  std::size_t done = 0;
  while (ok && done < content.size()) {
    ssize_t n = write(fd, content.data() + done, content.size() - done);
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  ok = close(fd) == 0 && ok;
  ok = ok && std::rename(temporary.c_str(), name.c_str()) == 0;
  if (!ok) unlink(temporary.c_str());
  return ok;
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

  const ReadResult read = readFile(options.inputName);
  if (read.overlongLine > 0) return failWith(err, tooLong(options.inputName, read.overlongLine, ""));
  if (!read.content) return failWith(err, "cannot read '" + options.inputName + "'");
  const std::vector<SourceLine> source = splitLines(*read.content);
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
