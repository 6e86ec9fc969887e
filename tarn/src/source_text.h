// A source file as lines, each with the line end it had ("\r\n", "\n", or
// none for a last line without one), so that tarn writes them back as
// they came.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarn {

struct SourceLine {
  std::string text;
  std::string ending;
};

std::vector<SourceLine> splitLines(std::string_view content);
std::string joinLines(const std::vector<SourceLine>& lines);

// vorn reads at most this many characters of a line, its line end included.
inline constexpr std::size_t kLongestLine = 1023;

// The 1-based number of the first line that vorn could not read whole.
std::optional<std::size_t> firstOverlongLine(const std::vector<SourceLine>& lines);

}  // namespace tarn
