// Intrinsic scan of one source line, run by the work-file pass: the numeric
// functions get the names the generated C uses ('INT' -> 'Int', 'SQR' ->
// 'sqrt', a bare 'TIMER' -> 'TIMER()'), and every BASIC intrinsic that the
// line uses marks its run-time routine and the header features it needs.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/basic_string.h"
#include "core/file_numbers.h"
#include "core/labels.h"
#include "analysis/passes.h"
#include "analysis/types.h"
#include "core/messages.h"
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
  // The routine can fail with no line of its own: the line is noted for
  // its message.
  kRaises = 1u << 8,
};

// What the scan does with the arguments of a call, besides marking it.
enum class Call {
  kAsWritten,
  kInstrStart,     // INSTR(a$, b$) gets the start 1
  kStringByCode,   // STRING$(n, code) becomes STRING_N$(n, code)
  kNotProvided,    // a QuickBASIC function vorn has no routine for
  kNotProvidedBare,  // the same for one that takes no arguments
  kDrawPointer,    // VARPTR$: only in DRAW (and the ignored PLAY), which resolve it
  kMachineZero,    // PEEK(a), INP(p): hardware that Unix has not, read as 0
  kInputFromFile,  // INPUT$(n, #f) becomes INPUT_F$(n, fp_f)
  kEnvironByNumber,  // ENVIRON$(n) becomes ENVIRON_N$(n)
  kAbsolute,       // ABS(x) gets a cast: fabs of an integer draws a warning
  kFileArgument,   // LOF(1) becomes LOF_F(fp_1)
  kFileAndNumber,  // LOC(1) becomes LOC_F(fp_1, 1)
  kErrorWord,      // ERROR n raises errors; after ON, the program handles them
};

struct Intrinsic {
  const char* name;
  const char* replacement;  // nullptr: the name stays
  bool keptBeforeParen;     // a call with its own argument keeps the name
  std::optional<Routine> routine;
  unsigned features;
  Call call = Call::kAsWritten;
};

// Tried in this order: CINT before INT, so that 'Nint' is never seen as
// INT. Replacements are lower or mixed case and never match a later row.
static const Intrinsic kIntrinsics[] = {
    {"CINT", "Nint", false, Routine::Nint, kMath | kRaises},
    {"INT", "Int", false, Routine::Int, kMath},
    {"ABS", "fabs", false, std::nullopt, kMath, Call::kAbsolute},
    {"ATN", "atan", false, std::nullopt, kMath},
    {"SQR", "Sqr", false, Routine::Sqr, kMath | kRaises},
    {"LOG", "Log", false, Routine::Log, kMath | kRaises},
    {"SIN", "sin", false, std::nullopt, kMath},
    {"COS", "cos", false, std::nullopt, kMath},
    {"TAN", "tan", false, std::nullopt, kMath},
    {"EXP", "Exp", false, Routine::Exp, kMath | kRaises},
    {"DATE$", "DATE$(0)", true, Routine::DATE_S, kTime | kStringRing},
    {"TIME$", "TIME$(0)", true, Routine::TIME_S, kTime | kStringRing},
    {"TIMER", "TIMER()", true, Routine::TIMER, kTime},
    {"RND", "RND(1)", true, Routine::RND, 0},
    {"INKEY$", "INKEY$()", true, Routine::INKEY_S, kStringRing},
    {"SPACE$", nullptr, false, Routine::SPACE_S, kStringRing | kRaises},
    {"RIGHT$", nullptr, false, Routine::RIGHT_S, kStringRing | kRaises},
    {"LEFT$", nullptr, false, Routine::LEFT_S, kStringRing | kRaises},
    {"MID$", nullptr, false, Routine::MID_S, kStringRing | kRaises},
    {"STR$", nullptr, false, Routine::STR_S, kStringRing},
    {"CHR$", nullptr, false, Routine::CHR_S, kStringRing | kRaises},
    {"ASC", nullptr, false, Routine::ASC, kLongRing | kRaises},
    {"VAL", nullptr, false, Routine::VAL, kDoubleRing},
    {"MIN", nullptr, false, std::nullopt, kMin},
    {"MAX", nullptr, false, std::nullopt, kMax},
    {"LEN", nullptr, false, Routine::LEN, kDoubleRing},
    {"SGN", nullptr, false, Routine::SGN, kDoubleRing | kMath},
    {"EOF", nullptr, false, Routine::eof, kRaises},
    {"EXISTS", nullptr, false, Routine::EXISTS, 0},
    {"RANDOMIZE", nullptr, false, Routine::RANDOMIZE, 0},
    {"SHELL", nullptr, false, std::nullopt, kTextBuffer},
    {"COMMAND$", nullptr, false, Routine::COMMAND_S, kStringRing},
    // The graphics screen's functions, routines of the ix library.
    {"PMAP", "ixqpmap", false, std::nullopt, 0},
    {"POINT", "ixqpoint", false, std::nullopt, 0},
    {"UCASE$", nullptr, false, Routine::UCASE_S, kStringRing},
    {"LCASE$", nullptr, false, Routine::LCASE_S, kStringRing},
    {"LTRIM$", nullptr, false, Routine::LTRIM_S, kStringRing},
    {"RTRIM$", nullptr, false, Routine::RTRIM_S, kStringRing},
    {"INSTR", nullptr, false, Routine::INSTR, kRaises, Call::kInstrStart},
    {"STRING$", nullptr, false, Routine::STRING_S, kStringRing | kRaises, Call::kStringByCode},
    {"HEX$", nullptr, false, Routine::HEX_S, kStringRing | kMath | kRaises},
    {"OCT$", nullptr, false, Routine::OCT_S, kStringRing | kMath | kRaises},
    {"FIX", nullptr, false, Routine::FIX, kMath},
    {"CLNG", nullptr, false, Routine::CLNG, kMath | kRaises},
    {"CSNG", nullptr, false, Routine::CSNG, 0},
    {"CDBL", nullptr, false, Routine::CDBL, 0},
    {"INPUT$", nullptr, false, Routine::INPUT_S, kStringRing | kRaises, Call::kInputFromFile},
    {"LOF", nullptr, false, Routine::RECORDS, kRaises, Call::kFileArgument},
    {"FREEFILE", "FREEFILE()", true, Routine::FILETABLE, kRaises},
    {"LOC", nullptr, false, Routine::RECORDS, kRaises, Call::kFileAndNumber},
    {"SEEK", nullptr, false, Routine::RECORDS, kRaises, Call::kFileAndNumber},
    {"ENVIRON$", nullptr, false, Routine::ENVIRON_S, kStringRing | kRaises, Call::kEnvironByNumber},
    // ON ERROR: the handler's statements read ERR and ERL.
    {"ERR", "ERR()", true, Routine::ONERROR, 0},
    {"ERL", "ERL()", true, Routine::ONERROR, 0},
    {"ERROR", nullptr, false, Routine::qb_error, 0, Call::kErrorWord},
    // The cursor: PRINT follows it where a program asks for it.
    {"TAB", nullptr, false, Routine::CURSOR, 0},
    {"POS", nullptr, false, Routine::CURSOR, 0},
    {"CSRLIN", "CSRLIN()", true, Routine::CURSOR, 0},
    {"SPC", "SPC$", false, Routine::SPC_S, kStringRing},
    // Statements whose routines can fail: their lines are noted too.
    {"KILL", nullptr, false, std::nullopt, kRaises},
    {"NAME", nullptr, false, std::nullopt, kRaises},
    {"MKDIR", nullptr, false, std::nullopt, kRaises},
    {"RMDIR", nullptr, false, std::nullopt, kRaises},
    {"CHDIR", nullptr, false, std::nullopt, kRaises},
    {"LOCATE", nullptr, false, std::nullopt, kRaises},
    {"GET", nullptr, false, std::nullopt, kRaises},
    {"PUT", nullptr, false, std::nullopt, kRaises},
    {"USING", nullptr, false, std::nullopt, kRaises},
    {"INPUT", nullptr, false, std::nullopt, kRaises},
    // QuickBASIC's functions that have no routine here: a call stops the
    // translation rather than the link. Rows above take a name first.
    {"CVD", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"CVDMBF", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"CVI", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"CVL", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"CVS", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"CVSMBF", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"FILEATTR", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"FRE", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"INP", nullptr, false, std::nullopt, 0, Call::kMachineZero},
    {"IOCTL$", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"LPOS", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"MKD$", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"MKDMBF$", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"MKI$", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"MKL$", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"MKS$", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"MKSMBF$", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"PEEK", nullptr, false, std::nullopt, 0, Call::kMachineZero},
    {"PEN", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"PLAY", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"SADD", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"SCREEN", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"SETMEM", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"STICK", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"STRIG", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"VARPTR$", nullptr, false, std::nullopt, 0, Call::kDrawPointer},
    {"VARPTR", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"VARSEG", nullptr, false, std::nullopt, 0, Call::kNotProvided},
    {"ERDEV", nullptr, false, std::nullopt, 0, Call::kNotProvidedBare},
    {"ERDEV$", nullptr, false, std::nullopt, 0, Call::kNotProvidedBare},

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

// What a character means to the scan: most are passed over one by one.
enum class ScanClass : unsigned char { kOther, kQuote, kApostrophe, kName, kEnd };

constexpr std::array<ScanClass, 256> kScanClass = [] {
  std::array<ScanClass, 256> a{};
  for (int c = 0; c < 256; ++c)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') a[c] = ScanClass::kName;
  a['"'] = ScanClass::kQuote;
  a['\''] = ScanClass::kApostrophe;
  a['\0'] = ScanClass::kEnd;
  return a;
}();

ScanClass scanClass(char c) { return kScanClass[static_cast<unsigned char>(c)]; }

bool partOfName(char c) { return scanClass(c) == ScanClass::kName; }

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
  if (row.features & kRaises) {
    if (t.errorLines.size() <= static_cast<std::size_t>(t.lineNumber))
      t.errorLines.resize(static_cast<std::size_t>(t.lineNumber) + 1);
    t.errorLines[static_cast<std::size_t>(t.lineNumber)] = true;
  }
}

struct IndexedRow {
  const Intrinsic* row;
  std::size_t length;  // of the name
};

// The rows by the first two characters of their name (every name begins
// with an upper-case letter, the second character is one or else in the
// last list), in table order.
struct RowsByPrefix {
  static constexpr std::size_t kOther = 26;
  std::vector<IndexedRow> rows[26][kOther + 1];
  // The second characters that have rows, as bits, by first letter: most
  // words have none and are passed over without a look at the lists.
  std::uint32_t seconds[26] = {};

  static std::size_t second(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<std::size_t>(c - 'A') : kOther;
  }
  RowsByPrefix() {
    for (const Intrinsic& row : kIntrinsics) {
      std::size_t first = static_cast<std::size_t>(row.name[0] - 'A');
      rows[first][second(row.name[1])].push_back({&row, std::char_traits<char>::length(row.name)});
      seconds[first] |= 1u << second(row.name[1]);
    }
  }
};

const RowsByPrefix& rowsByPrefix() {
  static const RowsByPrefix index;
  return index;
}

// The first row whose name stands at p as a word of its own, or nullptr;
// line[p] starts a word.
const Intrinsic* intrinsicAt(const RowsByPrefix& index, const std::string& line, std::size_t p) {
  char c = line[p];
  if (c < 'A' || c > 'Z') return nullptr;
  // line[p + 1] is the string's NUL at the end of the line.
  std::size_t second = RowsByPrefix::second(line[p + 1]);
  if ((index.seconds[c - 'A'] >> second & 1u) == 0) return nullptr;
  for (const IndexedRow& r : index.rows[c - 'A'][second]) {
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

// The NUL after the line's last character is no part of a name.
std::size_t wordEnd(const std::string& line, std::size_t p) {
  const char* text = line.c_str();
  while (partOfName(text[p])) ++p;
  return p;
}

// The top-level commas of the argument list that opens at `open`, and its
// closing parenthesis (the end of the line when it has none).
struct ArgumentList {
  std::vector<std::size_t> commas;
  std::size_t close = std::string::npos;
};

ArgumentList argumentsAt(const std::string& line, std::size_t open) {
  ArgumentList a;
  int depth = 0;
  for (std::size_t q = open; q < line.size(); ++q) {
    char c = line[q];
    if (c == '"') q = literalEnd(line, q) - 1;
    else if (c == '(') ++depth;
    else if (c == ')' && --depth == 0) {
      a.close = q;
      return a;
    } else if (c == ',' && depth == 1) a.commas.push_back(q);
  }
  a.close = line.size();
  return a;
}

// Whether the statement around p, in a line of several statements, after
// a line number or label, or after THEN or ELSE, is a DRAW or PLAY.
bool inDrawStatement(const std::string& line, std::size_t p) {
  std::size_t start = 0;
  bool inString = false;
  for (std::size_t i = 0; i < p; ++i) {
    if (line[i] == '"') inString = !inString;
    if (inString) continue;
    if (line[i] == ':') start = i + 1;
    if (i > 0 && partOfName(line[i - 1])) continue;
    if ((line.compare(i, 4, "THEN") == 0 || line.compare(i, 4, "ELSE") == 0) &&
        (i + 4 >= line.size() || !partOfName(line[i + 4])))
      start = i + 4;
  }
  start = line.find_first_not_of(' ', start);
  if (start != std::string::npos && start < line.size() && line[start] >= '0' &&
      line[start] <= '9')
    start = line.find_first_not_of(' ', line.find_first_not_of("0123456789", start));  // line number
  if (start == std::string::npos || start + 4 >= line.size() || partOfName(line[start + 4]))
    return false;
  return line.compare(start, 4, "DRAW") == 0 || line.compare(start, 4, "PLAY") == 0;
}

[[noreturn]] void notProvided(Translator& t, const std::string& line, const Intrinsic& row) {
  fatal(t, 1, std::string("vorn: ") + row.name + " is not provided, in line No" +
                  fmtD(t.lineNumber) + " :" + line);
}

// PEEK(&H417) -> 0, with a warning that names the line.
std::size_t readAsZero(Translator& t, std::string& line, std::size_t p, std::size_t n,
                       const Intrinsic& row) {
  say(t, std::string("WARNING: ") + row.name + " means nothing on Unix, 0 is used in line No" +
             fmtD(t.lineNumber) + " :" + line + "\n");
  ArgumentList a = argumentsAt(line, p + n);
  line.replace(p, std::min(a.close + 1, line.size()) - p, "0");
  return p + 1;
}

// Whether the program has a SUB or FUNCTION (a DEF FN is none).
bool hasProcedures(const Translator& t) {
  for (int s = 1; s <= t.subCount && s <= kMaxSubs; ++s)
    if (!t.scopes[s].isDefFn) return true;
  return false;
}

// ON ERROR GOTO label inside a SUB or FUNCTION, or anywhere in a program
// with error frames: the label is the main program's, which keeps the list
// of such handlers and finds the active one by number.
void noteProcedureHandler(Translator& t, const std::string& rest) {
  std::string text = trimmed(rest);
  if (!startsWith(text, "GOTO ")) return;
  std::string label = trimmed(text.substr(5));
  std::size_t end = label.find_first_of(" :'");
  if (end != std::string::npos) label.erase(end);
  if (label.empty() || label == "0") return;
  std::string c = cLabel(label);
  if (std::find(t.subHandlers.begin(), t.subHandlers.end(), c) == t.subHandlers.end())
    t.subHandlers.push_back(c);
}

// Adjusts the arguments of a call whose routine wants another form.
void rewriteCall(Translator& t, std::string& line, std::size_t p, std::size_t n,
                 const Intrinsic& row) {
  if (p + n >= line.size() || line[p + n] != '(') return;
  ArgumentList a = argumentsAt(line, p + n);
  if (row.call == Call::kFileArgument && a.commas.empty()) {
    std::string file = line.substr(p + n + 1, a.close - p - n - 1);
    line.replace(p + n + 1, a.close - p - n - 1, fileStreamText(t, file));
    line.replace(p, n, std::string(row.name) + "_F");
  } else if (row.call == Call::kFileAndNumber && a.commas.empty()) {
    std::string file = line.substr(p + n + 1, a.close - p - n - 1);
    line.replace(p + n + 1, a.close - p - n - 1,
                 fileStreamText(t, file) + ", " + fileIndexText(t, file));
    line.replace(p, n, std::string(row.name) + "_F");
  } else if (row.call == Call::kInstrStart && a.commas.size() == 1) {
    line.insert(p + n + 1, "1, ");
  } else if (row.call == Call::kInputFromFile && a.commas.size() == 1) {
    std::string file = line.substr(a.commas[0] + 1, a.close - a.commas[0] - 1);
    line.replace(a.commas[0] + 1, a.close - a.commas[0] - 1, " " + fileStreamText(t, file));
    line.replace(p, n, "INPUT_F$");
  } else if (row.call == Call::kEnvironByNumber && a.commas.empty()) {
    std::string argument = trimmed(line.substr(p + n + 1, a.close - p - n - 1));
    int code = vartyp(t, argument);
    if (code == kString || code == kStringElem || code == kStringExpr) return;
    line.replace(p, n, "ENVIRON_N$");
  } else if (row.call == Call::kAbsolute && a.commas.empty()) {
    // The type is not known this early (a CONST, a call, an expression may
    // be an integer): every argument gets the cast, around all of it.
    if (a.close < line.size()) line.insert(a.close, ")");
    line.insert(p + n + 1, "(double)(");
  } else if (row.call == Call::kStringByCode && a.commas.size() == 1) {
    std::string second = trimmed(line.substr(a.commas[0] + 1, a.close - a.commas[0] - 1));
    int code = vartyp(t, second);
    if (code == kString || code == kStringElem || code == kStringExpr) return;
    line.replace(p, n, "STRING_N$");
    markUsed(t, Routine::STRING_N_S);
  }
}

// Marks what the row at p needs and renames it; returns where the scan
// goes on: after the name or its replacement. In a remark a function vorn
// does not provide is only text.
std::size_t applyIntrinsic(Translator& t, std::string& line, std::size_t p,
                           const Intrinsic& row, bool inRemark) {
  std::size_t n = std::char_traits<char>::length(row.name);
  char after = p + n < line.size() ? line[p + n] : '\0';
  if (row.call == Call::kNotProvided || row.call == Call::kNotProvidedBare) {
    if (!inRemark && (after == '(' || row.call == Call::kNotProvidedBare))
      notProvided(t, line, row);
    return p + n;
  }
  if (row.call == Call::kDrawPointer) {
    if (!inRemark && after == '(' && !inDrawStatement(line, p)) notProvided(t, line, row);
    return p + n;
  }
  if (row.call == Call::kMachineZero)
    return inRemark || after != '(' ? p + n : readAsZero(t, line, p, n, row);
  markFeatures(t, row);
  if (row.call == Call::kErrorWord && p >= 3 && line.compare(p - 3, 3, "ON ") == 0) {
    markUsed(t, Routine::ONERROR);
    if (!t.errorFrames) t.errorFrames = hasProcedures(t);
    if (t.errorFrames) markUsed(t, Routine::ERRFRAMES);
    if (t.lineNumber > t.mainEndLine || t.errorFrames) noteProcedureHandler(t, line.substr(p + n));
  }
  if (row.call != Call::kAsWritten) rewriteCall(t, line, p, n, row);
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

bool isIntrinsicName(std::string_view name) {
  for (const Intrinsic& in : kIntrinsics)
    if (name == in.name) return true;
  return false;
}

// One pass over the line: at every word start outside string literals the
// rows are tried in table order. No replacement holds a quote or a later
// row's name, so this treats every occurrence as a scan per row would.
// Inside a word of name characters no row can start, so a word without a
// row is passed over whole.
// Each string result of the line counts: the line's statements may need
// them all at once.
void scanIntrinsics(Translator& t, std::string& line) {
  const RowsByPrefix& index = rowsByPrefix();
  std::size_t p = 0;
  int stringResults = 0;
  bool inRemark = startsWith(line, "DATA ");
  while (p < line.size()) {
    const char* text = line.c_str();  // the line changes at a rewrite
    std::size_t size = line.size();
    // The NUL after the last character ends this loop: no test of p.
    while (scanClass(text[p]) == ScanClass::kOther) ++p;
    if (p >= size) break;
    if (text[p] == '\0') {  // a NUL inside the line
      ++p;
      continue;
    }
    if (text[p] == '"') {
      p = literalEnd(line, p);
      continue;
    }
    if (text[p] == '\'') {
      inRemark = true;
      ++p;
      continue;
    }
    // A name character starts a word: the loops above stop at none inside
    // one, and a rewrite that leaves p inside one passes over its rest.
    if (const Intrinsic* row = intrinsicAt(index, line, p)) {
      if (row->features & kStringRing) ++stringResults;
      p = applyIntrinsic(t, line, p, *row, inRemark);
      if (p > 0 && p < line.size() && partOfName(line[p - 1])) p = wordEnd(line, p);
    } else {
      p = wordEnd(line, p);
    }
  }
  if (stringResults > t.stringSlots) t.stringSlots = stringResults;
}

}  // namespace vorn
