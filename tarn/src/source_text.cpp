// Splitting a file into lines and joining them again, byte for byte.
#include "source_text.h"

namespace tarn {

// Cuts a file's bytes into lines that carry their own line ends, and joins them by plain
// concatenation, so a split followed by a join gives the same bytes. Empty content gives no lines,
// and a final line end adds no empty line after it.
std::vector<SourceLine> splitLines(std::string_view content) {
  std::vector<SourceLine> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    const std::size_t feed = content.find('\n', start);
    if (feed == std::string_view::npos) {
      lines.push_back({std::string(content.substr(start)), ""});
      break;
    }
    // Content that begins with \n has feed 0; without the first test, content[feed - 1] would read
    // outside the text.
    const bool carriage = feed > start && content[feed - 1] == '\r';
    const std::size_t end = carriage ? feed - 1 : feed;
    lines.push_back({std::string(content.substr(start, end - start)), carriage ? "\r\n" : "\n"});
    start = feed + 1;
  }
  return lines;
}

std::string joinLines(const std::vector<SourceLine>& lines) {
  std::string content;
  for (const SourceLine& line : lines) content += line.text + line.ending;
  return content;
}

std::optional<std::size_t> firstOverlongLine(const std::vector<SourceLine>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].text.size() + lines[i].ending.size() > kLongestLine) return i + 1;
  }
  return std::nullopt;
}

}  // namespace tarn
