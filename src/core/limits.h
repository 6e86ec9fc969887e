// The fixed table sizes of the translator. Each limit is checked through
// checkLimit, which prints the limit's message and ends the run.
#pragma once

#include <cstddef>

namespace vorn {

// Source lines are read into slots of this many characters plus terminator,
// the LMAX of the generated program.
inline constexpr int kMaxLineLength = 1023;
// Line numbers are 15-bit in the source dialect.
inline constexpr int kMaxLines = 32767;
// NSMX: SUBs and FUNCTIONs of one program.
inline constexpr int kMaxSubs = 72;
// TMAX: items of one split list; TokenList has slots 0..TMAX.
inline constexpr int kTokenMax = 120;
inline constexpr int kTokenSlots = kTokenMax + 1;
// Statements of one line, the appended END IF statements included.
inline constexpr int kMaxStatements = 30;
// Array names known in one scope.
inline constexpr int kMaxArrayNames = 50;
// Names kept in the analysis tables have slots of 80 characters.
inline constexpr int kMaxNameLength = 80;
// Global arrays of the main program and the shared ones among them.
inline constexpr int kMaxGlobalArrays = 80;
inline constexpr int kMaxSharedArrays = 31;
// Names collected per scope, parameters per SUB or FUNCTION.
inline constexpr int kMaxCollected = 200;
inline constexpr int kMaxParams = 21;
inline constexpr int kMaxParamLength = 255;
// CMAX: CH/CG and CM pass-through lines.
inline constexpr int kMaxCLines = 15;
// NCMX: CONST statements (their definition lines are kept whole).
inline constexpr int kMaxConsts = 20;
// Distinct file numbers, each with a FILE pointer in the header.
inline constexpr int kMaxFileNumbers = 23;

// The generated program's string ring has at least this many slots, and
// more when one line takes more string results.
inline constexpr int kMinStringSlots = 16;

// The largest upper bound of an array dimension: its C size must stay a
// number the C compiler can take.
inline constexpr long kMaxArrayBound = 2147483646;

struct Translator;

// Ends the run with `message` (standard output) and `status` when
// `count` has gone past `limit`.
void checkLimit(Translator& t, std::size_t count, std::size_t limit,
                const char* message, int status = 1);

}  // namespace vorn
