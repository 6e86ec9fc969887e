// Intrinsic scan of one source line, run by the work-file pass: the numeric
// functions get the names the generated C uses ('INT' -> 'Int', 'SQR' ->
// 'sqrt', a bare 'TIMER' -> 'TIMER()'), and every BASIC intrinsic that the
// line uses marks its run-time routine and the header features it needs.
#include <optional>
#include <string>
#include <vector>

#include "core/basic_string.h"
#include "analysis/passes.h"
#include "core/translator.h"

namespace vorn {

namespace {

// Header features an intrinsic needs, besides its run-time routine.
enum Feature : unsigned {
  kMath = 1u << 0,
  kTime = 1u << 1,
  kStringRing = 1u << 2,
  kLongRing = 1u << 3,
  kDoubleRing = 1u << 4,
  kMin = 1u << 5,
  kMax = 1u << 6,
  kTextBuffer = 1u << 7,
};

struct Intrinsic {
  const char* name;
  const char* replacement;  // nullptr: the name stays
  bool keptBeforeParen;     // a call with its own argument keeps the name
  std::optional<Routine> routine;
  unsigned features;
};

// Tried in this order: CINT before INT, so that 'Nint' is never seen as
// INT. Replacements are lower or mixed case and never match a later row.
static const Intrinsic kIntrinsics[] = {
    {"CINT", "Nint", false, Routine::Nint, kMath},
    {"INT", "Int", false, Routine::Int, kMath},
    {"ABS", "fabs", false, std::nullopt, kMath},
    {"ATN", "atan", false, std::nullopt, kMath},
    {"SQR", "sqrt", false, std::nullopt, kMath},
    {"LOG", "log", false, std::nullopt, kMath},
    {"SIN", "sin", false, std::nullopt, kMath},
    {"COS", "cos", false, std::nullopt, kMath},
    {"TAN", "tan", false, std::nullopt, kMath},
    {"EXP", "exp", false, std::nullopt, kMath},
    {"DATE$", "DATE$(0)", true, Routine::DATE_S, kTime | kStringRing},
    {"TIME$", "TIME$(0)", true, Routine::TIME_S, kTime | kStringRing},
    {"TIMER", "TIMER()", true, Routine::TIMER, kTime},
    {"RND", "RND(1)", true, Routine::RND, 0},
    {"INKEY$", "INKEY$()", true, Routine::INKEY_S, kStringRing},
    {"SPACE$", nullptr, false, Routine::SPACE_S, kStringRing},
    {"RIGHT$", nullptr, false, Routine::RIGHT_S, kStringRing},
    {"LEFT$", nullptr, false, Routine::LEFT_S, kStringRing},
    {"MID$", nullptr, false, Routine::MID_S, kStringRing},
    {"STR$", nullptr, false, Routine::STR_S, kStringRing},
    {"CHR$", nullptr, false, Routine::CHR_S, kStringRing},
    {"ASC", nullptr, false, Routine::ASC, kLongRing},
    {"VAL", nullptr, false, Routine::VAL, kDoubleRing},
    {"MIN", nullptr, false, std::nullopt, kMin},
    {"MAX", nullptr, false, std::nullopt, kMax},
    {"LEN", nullptr, false, Routine::LEN, kDoubleRing},
    {"SGN", nullptr, false, Routine::SGN, kDoubleRing | kMath},
    {"EOF", nullptr, false, Routine::eof, 0},
    {"EXISTS", nullptr, false, Routine::EXISTS, 0},
    {"RANDOMIZE", nullptr, false, Routine::RANDOMIZE, 0},
    {"SHELL", nullptr, false, std::nullopt, kTextBuffer},
    {"COMMAND$", nullptr, false, Routine::COMMAND_S, kStringRing},
    // The graphics screen's functions, routines of the ix library.
    {"PMAP", "ixqpmap", false, std::nullopt, 0},
    {"POINT", "ixqpoint", false, std::nullopt, 0},
};

// POINT(n) asks for the graphics cursor, POINT(x, y) for a pixel: two
// routines, told apart by a comma at the top level of the parentheses.
bool singleArgument(const std::string& line, std::size_t open) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = open; i < line.size(); ++i) {
    char c = line[i];
    if (c == '"') inString = !inString;
    if (inString) continue;
    if (c == '(') ++depth;
    if (c == ')' && --depth == 0) return true;
    if (c == ',' && depth == 1) return false;
  }
  return true;
}

bool partOfName(char c) { return isLetter(c) || c == '_'; }

void markFeatures(Translator& t, const Intrinsic& row) {
  if (row.routine) markUsed(t, *row.routine);
  HeaderFlags& h = t.hdr;
  if (row.features & kMath) h.math = true;
  if (row.features & kTime) h.time = true;
  if (row.features & kStringRing) h.stringRing = true;
  if (row.features & kLongRing) h.longRing = true;
  if (row.features & kDoubleRing) h.doubleRing = true;
  if (row.features & kMin) h.minUsed = true;
  if (row.features & kMax) h.maxUsed = true;
  if (row.features & kTextBuffer) h.textBuffer = true;
}

struct IndexedRow {
  const Intrinsic* row;
  std::size_t length;  // of the name
};

// The rows whose name begins with each upper-case letter, in table order.
struct RowsByLetter {
  std::vector<IndexedRow> rows[26];
  RowsByLetter() {
    for (const Intrinsic& row : kIntrinsics)
      rows[row.name[0] - 'A'].push_back({&row, std::char_traits<char>::length(row.name)});
  }
};

// The first row whose name stands at p as a word of its own, or nullptr.
const Intrinsic* intrinsicAt(const std::string& line, std::size_t p) {
  static const RowsByLetter index;
  char c = line[p];
  if (c < 'A' || c > 'Z' || (p > 0 && partOfName(line[p - 1]))) return nullptr;
  for (const IndexedRow& r : index.rows[c - 'A']) {
    std::size_t n = r.length;
    if (p + n > line.size() || line[p + 1] != r.row->name[1]) continue;
    if (line.compare(p, n, r.row->name) != 0) continue;
    if (p + n < line.size() && partOfName(line[p + n])) continue;
    return r.row;
  }
  return nullptr;
}

// Position just after the string literal that opens at p.
std::size_t literalEnd(const std::string& line, std::size_t p) {
  std::size_t close = line.find('"', p + 1);
  return close == std::string::npos ? line.size() : close + 1;
}

std::size_t wordEnd(const std::string& line, std::size_t p) {
  while (p < line.size() && partOfName(line[p])) ++p;
  return p;
}

// Marks what the row at p needs and renames it; returns where the scan
// goes on: after the name or its replacement.
std::size_t applyIntrinsic(Translator& t, std::string& line, std::size_t p,
                           const Intrinsic& row) {
  markFeatures(t, row);
  std::size_t n = std::char_traits<char>::length(row.name);
  char after = p + n < line.size() ? line[p + n] : '\0';
  if (!row.replacement || (row.keptBeforeParen && after == '(')) return p + n;
  std::string replacement = row.replacement;
  if (replacement == "ixqpoint") {
    std::size_t open = line.find_first_not_of(' ', p + n);
    if (open != std::string::npos && line[open] == '(' && singleArgument(line, open))
      replacement = "ixqpointn";
  }
  line.replace(p, n, replacement);
  return p + replacement.size();
}

}  // namespace

// One pass over the line: at every word start outside string literals the
// rows are tried in table order. No replacement holds a quote or a later
// row's name, so this treats every occurrence as a scan per row would.
// Inside a word of name characters no row can start, so a word without a
// row is passed over whole.
void scanIntrinsics(Translator& t, std::string& line) {
  std::size_t p = 0;
  while (p < line.size()) {
    char c = line[p];
    if (c == '"') {
      p = literalEnd(line, p);
    } else if (!partOfName(c) || (p > 0 && partOfName(line[p - 1]))) {
      ++p;
    } else if (const Intrinsic* row = intrinsicAt(line, p)) {
      p = applyIntrinsic(t, line, p, *row);
    } else {
      p = wordEnd(line, p);
    }
  }
}

}  // namespace vorn
