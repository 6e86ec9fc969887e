// Intrinsic scan of one source line, run by the work-file pass: the numeric
// functions get the names the generated C uses ('INT' -> 'Int', 'SQR' ->
// 'sqrt', a bare 'TIMER' -> 'TIMER()'), and every BASIC intrinsic that the
// line uses marks its run-time routine and the header features it needs.
#include <optional>
#include <string>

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

// Treats every occurrence of one name outside string literals.
void scanFor(Translator& t, std::string& line, const Intrinsic& row) {
  const std::string name = row.name;
  bool inString = false;
  for (std::size_t p = 0; p + name.size() <= line.size(); ++p) {
    if (line[p] == '"') inString = !inString;
    if (inString || line.compare(p, name.size(), name) != 0) continue;
    char before = p > 0 ? line[p - 1] : '\0';
    char after = p + name.size() < line.size() ? line[p + name.size()] : '\0';
    if (partOfName(before) || partOfName(after)) continue;
    markFeatures(t, row);
    if (!row.replacement || (row.keptBeforeParen && after == '(')) {
      p += name.size() - 1;
      continue;
    }
    line.replace(p, name.size(), row.replacement);
    p += std::string(row.replacement).size() - 1;
  }
}

}  // namespace

void scanIntrinsics(Translator& t, std::string& line) {
  for (const Intrinsic& row : kIntrinsics) scanFor(t, line, row);
}

}  // namespace vorn
