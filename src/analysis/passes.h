// The analysis passes over the source, in the order of the run.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vorn {

struct Translator;

// First pass: SUBs and FUNCTIONs, the main program's end, global arrays and
// SHARED names.
void prescanSubsAndShared(Translator& t);
// Second pass: names, parameters and declaration lists of every scope.
void collectVariables(Translator& t);
// Third pass: the file numbers of all OPEN statements.
void collectFileNumbers(Translator& t);
// An OPEN in its long form: 'OPEN "O", #1, "f"' -> 'OPEN "f" FOR OUTPUT
// AS #1', 'AS 1' -> 'AS #1'; any other statement as it is.
std::string longFormOpen(const std::string& stmt);
// Fourth pass: writes the work file and records intrinsic usage.
void writeWorkFile(Translator& t);
// 'X = Now' -> 'X = Now()' for a FUNCTION Now without parameters.
void writeBareFunctionCalls(const Translator& t, std::string& line);
// Whether a FUNCTION of the program has no parameters (and may be called
// by its bare name).
bool hasParameterlessFunction(const Translator& t);

// 'Twice%(Y)' -> 'Twice%(CINT(Y))': a value of another type for an INTEGER
// or LONG parameter of a FUNCTION is rounded, as BASIC converts it. Reads
// the names as scope t.scope does.
// The FUNCTIONs that take INTEGER or LONG parameters, by name.
struct FunctionRounding {
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, int, Hash, std::equal_to<>> functions;
};
FunctionRounding functionRounding(const Translator& t);
void roundFunctionArguments(Translator& t, const FunctionRounding& rounding, std::string& line);

// Rewrites the intrinsic function names of one trimmed line and records the
// run-time routines and header features it needs.
void scanIntrinsics(Translator& t, std::string& line);

// Whether `name` (upper case) is a function of the run-time library.
bool isIntrinsicName(std::string_view name);

// Notes a line that opens one of QuickBASIC's graphics screens (t.qbGraphics).
void noteGraphicsScreen(Translator& t, const std::string& line);
// Notes a line with VIEW PRINT (the routine's flag), which CLS then heeds.
void noteTextViewport(Translator& t, const std::string& line);

// Declares a main-program scalar at file scope, with the SHARED names.
void addFileScopeName(Translator& t, const std::string& name);

// The limits the passes share: NSMX SUBs and FUNCTIONs (status -1), and
// names of the analysis tables of at most 80 characters.
void checkSubCount(Translator& t, int count);
void checkNameLength(Translator& t, const std::string& name, int lineNumber);
// Stops the run when a name is spelt as a keyword of C.
void checkCKeyword(Translator& t, const std::string& name, int lineNumber);

}  // namespace vorn
