// Intrinsic scan of one source line, run by the work-file pass: the numeric
// functions get the names the generated C uses ('INT' -> 'Int', 'SQR' ->
// 'sqrt', a bare 'TIMER' -> 'TIMER()'), and every BASIC intrinsic that the
// line uses marks its run-time routine and the header features it needs.
#include <optional>
#include <string>
#include <vector>

#include "analysis/basic_string.h"
#include "analysis/passes.h"
#include "driver/translator.h"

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
};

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

// The rows whose name begins with each upper-case letter, in table order.
struct RowsByLetter {
  std::vector<const Intrinsic*> rows[26];
  RowsByLetter() {
    for (const Intrinsic& row : kIntrinsics) rows[row.name[0] - 'A'].push_back(&row);
  }
};

// The first row whose name stands at p as a word of its own, or nullptr.
const Intrinsic* intrinsicAt(const std::string& line, std::size_t p) {
  static const RowsByLetter index;
  char c = line[p];
  if (c < 'A' || c > 'Z' || (p > 0 && partOfName(line[p - 1]))) return nullptr;
  for (const Intrinsic* row : index.rows[c - 'A']) {
    std::size_t n = std::char_traits<char>::length(row->name);
    if (line.compare(p, n, row->name) != 0) continue;
    if (p + n < line.size() && partOfName(line[p + n])) continue;
    return row;
  }
  return nullptr;
}

}  // namespace

// One pass over the line: at every word start outside string literals the
// rows are tried in table order. No replacement holds a quote or a later
// row's name, so this treats every occurrence as a scan per row would.
void scanIntrinsics(Translator& t, std::string& line) {
  bool inString = false;
  for (std::size_t p = 0; p < line.size(); ++p) {
    if (line[p] == '"') inString = !inString;
    const Intrinsic* row = inString ? nullptr : intrinsicAt(line, p);
    if (!row) continue;
    markFeatures(t, *row);
    std::size_t n = std::char_traits<char>::length(row->name);
    char after = p + n < line.size() ? line[p + n] : '\0';
    if (!row->replacement || (row->keptBeforeParen && after == '(')) {
      p += n - 1;
      continue;
    }
    line.replace(p, n, row->replacement);
    p += std::char_traits<char>::length(row->replacement) - 1;
  }
}

}  // namespace vorn
