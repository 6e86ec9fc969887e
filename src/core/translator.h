// The state of one translation run. Every pass and statement translator
// reads and changes this one object; nothing lives in file-level globals.
// Analysis tables are filled by their pass and only read afterwards; the
// flags only ever go from false to true.
#pragma once

#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/limits.h"
#include "core/structures.h"

namespace vorn {

struct Options {
  bool integerByInitial = false;  // -i: names I..N are integers
  bool c64 = false;               // -C64: pre-processor with -C64
  bool finalMerge = true;         // -p turns the header pass off
  bool longIntegers = false;      // -l
  bool doubleReals = false;       // -d
  bool preprocess = false;        // -b: run tarn first
  bool ansi = false;              // -a: accepted, changes nothing
  bool cLines = false;            // -c: C pass-through lines
  bool logicalAssign = true;      // -m turns it off
  bool noTerminalSetup = false;   // -t
  bool noDosMapping = false;      // -n
  bool windowUpdate = true;       // -u turns it off
  bool stripSuffixes = false;     // -s
  bool dNamesDouble = false;      // -D
  bool removeLineNumbers = false; // -r: passed on to tarn
  bool qb = false;                // -Q: QuickBASIC's values and number formats
};

// Flags that decide what the output header declares.
struct HeaderFlags {
  bool gosub = false;
  bool time = false;
  bool math = false;
  bool graphics = false;
  bool timeval = false;
  bool minUsed = false;
  bool maxUsed = false;
  bool stringRing = false;
  bool intRing = false;
  bool longRing = false;
  bool singleRing = false;
  bool doubleRing = false;  // also the flag of the run-time routine DBL
  bool byteRing = false;
  bool forUsed = false;
  bool textBuffer = false;
  bool functionRing = false;  // string FUNCTION results, f__S
  bool anyRoutine = false;
  bool dataTable = false;  // READ or RESTORE: the DATA items are written
  int mainCopies = 0;  // -Q: the strings m__S[n] of the main program's string arguments
};

// The run-time routines whose text the output may carry, in the order their
// texts are appended. DBL has no flag of its own: the double ring flag is it.
enum class Routine {
  SPACE_S, MID_S, LEFT_S, RIGHT_S, STR_S, CHR_S, ASC, VAL, LEN, SGN, Int,
  Nint, eof, COMMAND_S, RND, RANDOMIZE, TIMER, DATE_S, TIME_S, INKEY_S,
  INPUT, COLOR, CLS, EXISTS, qb_error, s_join, s_append1, q_sub, q_mod, q_eol,
  // the language beyond the dialect
  CAT_S, IDIV, READ, FIXSET, ARRAY, XY_LINE,
  UCASE_S, LCASE_S, LTRIM_S, RTRIM_S, INSTR, STRING_S, STRING_N_S,
  HEX_S, OCT_S, MID_SET, FIX, CLNG, CSNG, CDBL, Sqr, Log, Exp, USING, WRITE_num, CURSOR, SPC_S, INPUT_S, ENVIRON_S,
  // -Q: QuickBASIC's values, number formats and INPUT fields
  qb_values, qb_print, qb_input, qb_frame,
  ONERROR, ERRFRAMES, FILESYS, RECORDS, FILETABLE, q_line, CLOCK,
  q_int, q_dz, q_inr,
  VIEWPRINT,
  LSET_S,
  q_pow,  // -Q: ^ with QuickBASIC's errors
  Count
};

// The six declaration lists of a scope, by C type.
enum DeclList { kIntList, kSingleList, kStringList, kLongList, kDoubleList,
                kByteList, kDeclListCount };

// A type given by an AS clause: DIM, SHARED, COMMON, a parameter, a TYPE
// element. Codes are the scalar TypeCodes; a record has kRecord.
struct DeclaredType {
  int code = 0;
  std::string fixedLength;  // C text of n for STRING * n, else empty
  std::string record;       // TYPE name of a record
};

// One element of a TYPE.
struct RecordField {
  std::string name;
  DeclaredType type;
};

struct RecordType {
  std::string name;
  std::vector<RecordField> fields;
};

struct Scope {
  std::string name;                 // as written, suffix included
  std::vector<std::string> params;  // as written
  std::vector<std::string> shared;  // names of its SHARED statements
  std::vector<std::string> collected;
  std::array<std::string, kDeclListCount> decls;
  bool isStatic = false;
  bool isFunction = false;
  // A DEF FN of several lines: a FUNCTION whose names other than its
  // parameters and STATIC names are the main program's (its `shared`).
  bool isDefFn = false;
  // DEFtype letters: the scalar TypeCode of names without a suffix by their
  // first letter, 0 where none is given.
  std::array<int, 26> letterTypes{};
  // Names given a type with AS: 'x' for a scalar, 'x()' for an array.
  std::map<std::string, DeclaredType> declared;
  // Declarations that fit no list: records ('Card c') and fixed strings.
  std::vector<std::string> extraDecls;
  // Arrays of the scope, 'a()': those it dimensions, and among them the
  // ones reached through a run-time descriptor (bounds other than 0 to a
  // constant, REDIM, passed to a SUB, a SUB's array parameters).
  std::vector<std::string> dimmed;
  std::vector<std::string> descriptors;
  // Arrays used without DIM, 'a()' and their dimension count: 0 to 10 in
  // each dimension.
  std::vector<std::pair<std::string, int>> implicitArrays;
  // Dimension counts of its descriptor arrays, "A(" -> 2, from the first
  // DIM or REDIM translated.
  std::map<std::string, int> dimensionCounts;
  // A FUNCTION whose name is assigned more than once, not last, or that
  // has EXIT FUNCTION keeps its result in a variable until it returns.
  bool resultVariable = false;
  // It holds a GOSUB: it leaves with the GOSUB level it was entered with,
  // dropping the return points its own GOSUBs left pending.
  bool holdsGosub = false;
  std::vector<std::string> staticNames;  // of its STATIC statements
  // Declarations of the FOR limits and steps a recursive procedure holds,
  // one pair per loop, written at the top of its body ("double f__l1;").
  std::vector<std::string> heldLimits;
};

struct ConstEntry {
  std::string line;  // "#define NAME value"
  std::string name;
  bool isString = false;  // the value is a string (a literal or string names)
};

// A SUB or FUNCTION, for its prototype.
struct FunctionEntry {
  std::string name;
  std::string paramTypes;  // C type names joined by ", "; "void" for none
  bool isSub = false;
};

// A SELECT CASE whose END SELECT has not come yet.
struct OpenSelect {
  std::string selector;  // the C temporary that holds the tested value
  std::string cType;     // "long", "float", "double"; empty for a string
  bool caseOpen = false;  // a CASE block is open inside it
  int line = 0;
  bool isSwitch = false;  // written as a C switch
  std::size_t loops = 0;  // loops open around it: a break inside leaves it, not them
};

// A FOR, WHILE or DO loop whose closing statement has not come yet.
struct OpenLoop {
  char kind = 'F';       // 'F' FOR, 'W' WHILE, 'D' DO
  bool pretest = false;  // DO WHILE / DO UNTIL: the test stands at the top
  int id = 0;            // names the exit label exit__<id>
  bool exitJump = false;  // an EXIT jumps to that label
  bool limitBlock = false;  // FOR: a block around it holds limit and step
  // -Q FOR with an INTEGER or LONG counter: NEXT steps it by this checked
  // assignment, which the NEXT's line number completes ("I = qb__int(I + 1, ").
  std::string checkedStep;
};

struct FileNameEntry {
  int number = 0;
  std::string name;  // C text of the file name
  bool binary = false;  // opened FOR BINARY: GET and PUT count bytes
};

// A jump to a label, where the source names it.
struct LabelUse {
  std::string label;  // the C label
  int line = 0;
  std::string text;   // the source line
};

struct Translator {
  Translator(std::FILE* out, std::FILE* err) : msgOut(out), msgErr(err) {}
  Translator(const Translator&) = delete;
  Translator& operator=(const Translator&) = delete;
  ~Translator();

  // Message channels of the run (standard output and standard error).
  std::FILE* msgOut;
  std::FILE* msgErr;

  // Command line and files.
  Options opt;
  float startTime = 0;
  std::string programDir;  // folder of the vorn executable, empty when unknown
  std::vector<std::string> fileNames;
  std::string baseName, inputName, outputName, preprocessedName;
  std::string workFileStem;  // "tmp-MM-SS": the preferred work file name
  std::string workFileName;  // the work file this run owns right now
  std::string bodyName;      // the new file the body is written to
  bool outputReplaced = false;  // the output file is this run's
  bool preprocessed = false;    // the pre-processor's file is this run's
  int workFileLock = -1;     // descriptor holding the work file's lock
  // Which lines of a source file the clean-up changes, one bit a line, so
  // that the passes after the first read the lines it leaves alone without
  // cleaning them again. `cleanedFile` names the file, its size and time.
  std::string cleanedFile;
  std::vector<bool> cleanedLineChanges;
  std::FILE* output = nullptr;
  // Main-program lines after a SUB: the SUBs are written to a file of
  // their own while the main program's stream waits, and follow the main
  // program at the end.
  bool lateMain = false;
  std::FILE* mainOutput = nullptr;
  std::FILE* procOutput = nullptr;
  int procedureCount = 0;            // SUB and FUNCTION headers so far
  int prescanScope = 0;              // the scope the first pass is in
  std::vector<int> mainGosubSites;   // the main program's, while a SUB is written
  bool mainReturnSeen = false;
  std::string outputBlock;  // body text emit has not handed to `output` yet
  long codeLines = 0;       // body lines written so far that are neither empty nor a remark

  // Shared list of split items; slot 0 is scratch.
  std::array<std::string, kTokenSlots> tmp;

  // Pre-scan (SUBs, global arrays, SHARED names).
  int subCount = 0;
  // The scope of each SUB and FUNCTION name, once the analysis has named
  // them all (the translation loop looks a name up in every statement).
  std::unordered_map<std::string, int> subByName;
  int mainEndLine = 0;
  bool firstSubSeen = false;
  std::vector<std::string> globalArrays;
  std::vector<std::string> globalShared;
  std::array<std::string, 5> sharedLists;  // int, single, string, long, double
  std::vector<int> sharedArrays;           // indexes into globalArrays
  // Names of DIM SHARED and COMMON SHARED: every SUB sees them.
  std::vector<std::string> dimShared;
  std::vector<std::string> sharedExtraDecls;  // records and fixed strings
  std::vector<RecordType> records;            // the TYPEs, in source order
  // The DATA items of the whole program in source order, as READ takes
  // them (quotes and outer blanks off), and the item each label of a line
  // with or before DATA starts at: 'RESTORE label' goes there.
  std::vector<std::string> dataItems;
  std::map<std::string, int> dataLabels;  // "100", "SECOND"
  int optionBase = 0;                      // OPTION BASE: the default lower bound
  std::vector<std::string> passedArrays;   // 'a()' given whole to a SUB
  // Every DEF FN's name and the line that defines it: no use may come
  // before it. Main-program names that a DEF FN of several lines uses are
  // declared at file scope, where its C function sees them.
  std::vector<std::pair<std::string, int>> defFnHeads;
  std::unordered_set<std::string> defFnNames;
  // Lines of the SELECT CASEs whose CASEs are all integer literals.
  std::unordered_set<int> switchSelects;
  std::vector<std::string> prescanConsts;  // CONST names, for constant bounds
  // 'MAXDIM' -> 'MAXDIM%' for a CONST named with a suffix whose name the
  // program uses without it; false until such a use is seen.
  std::map<std::string, std::pair<std::string, bool>> constAliases;

  // Scopes 0..NSMX and the run-wide results of variable collection.
  std::array<Scope, kMaxSubs + 1> scopes;

  // File numbers, intrinsic usage, header flags, pass-through lines.
  std::vector<int> fileNumbers;
  std::string filePointerList;
  // Literal numbers that statements name (an OPEN elsewhere may open them
  // under a computed number), and whether an OPEN computes its number.
  std::vector<int> streamNumbers;
  // Source lines that call a routine which can fail without knowing the
  // line: the generated program notes such a line before it runs.
  std::vector<bool> errorLines;
  // The C labels of the handlers that ON ERROR GOTO names inside a SUB or
  // FUNCTION: the main program then finds its handler by number.
  std::vector<std::string> subHandlers;
  // ON ERROR in a program with SUBs or FUNCTIONs: every procedure keeps an
  // error frame and its statements resume points, so that RESUME goes back
  // into the procedure where the error happened.
  bool errorFrames = false;
  // The labels that RESUME label names, by number, for the jump back into
  // the main program from a handler that ran above a procedure.
  std::vector<std::string> resumeLabels;
  bool computedOpen = false;
  // Whether an OPEN is FOR RANDOM or BINARY: the record length of each
  // number then tells the file's kind at run time (0: sequential).
  bool recordFiles = false;
  std::array<bool, static_cast<int>(Routine::Count)> routines{};
  HeaderFlags hdr;
  int stringSlots = 0;  // string results of intrinsics one line takes at most
  int joinSlots = 0;    // CAT_S results one line takes at most
  int lineJoins = 0;    // CAT_S results of the line being translated
  std::vector<std::string> headerCLines;
  std::vector<std::string> mainCLines;

  // Tables that statement translators fill.
  std::vector<ConstEntry> consts;
  std::vector<FunctionEntry> functions;  // SUBs and FUNCTIONs in source order
  std::vector<FileNameEntry> fileNameTable;

  // Translation loop state.
  std::string line;  // current line, as splitline rewrote it
  int lineNumber = 0;
  int scope = 0;
  int braceDepth = 1;
  std::string indent = " ";
  bool handled = false;
  std::string stmt;  // current statement
  std::string sourceComment;
  std::vector<std::string> statements;
  std::vector<std::string> spareStatements;  // splitline reuses their buffers
  std::string remark;
  bool remarkPending = false;
  int thenCount = 0;
  int mainLineCount = 0;
  int keybInitLine = 0;
  std::vector<std::string> arrayNames;
  // The arrays of arrayNames reached through a descriptor, with the C type
  // of their elements: "A(" -> "float", "S$(" -> "char", "R(" -> "struct T_R".
  std::map<std::string, std::string> descriptorTypes;
  // Element counts of the C arrays the scope has dimensioned: "A(" -> 11.
  std::map<std::string, std::vector<std::string>> arraySizes;
  // Arrays used without DIM under OPTION BASE 1: 1 to 10, element i at
  // C index i - 1.
  std::vector<std::string> baseOneArrays;
  bool mainClosed = false;
  bool inTypeBlock = false;  // between TYPE and END TYPE
  int resumePoints = 0;  // statements of the main program RESUME can return to
  int procedureResumePoints = 0;  // those of the procedures, numbered apart
  std::vector<OpenStructure> openStructures;  // innermost last
  std::vector<OpenSelect> selects;
  std::vector<OpenLoop> loops;
  int loopCount = 0;
  long endExitLine = -1;
  // Labels of the scope being written, and the jumps to them.
  std::unordered_set<std::string> labelsDefined;
  std::vector<LabelUse> labelsUsed;  // codeLines after an END of the main program's level

  // GOSUB sites: numbered through the program; those of the current
  // function, and whether it has a RETURN.
  int gosubCount = 0;
  std::vector<int> gosubSites;
  bool returnSeen = false;

  // SUB and FUNCTION state.
  bool subWritten = false;
  bool inFunction = false;
  std::string currentFunction;
  // -Q: the current procedure's long strings (its string locals, the copies
  // of string arguments it passes, its SELECT and SWAP strings) live in a
  // frame on the heap, which a wrapper of the procedure's name allocates
  // around the body, so that a recursive call costs no 32 KB of stack each.
  struct ProcedureFrame {
    bool on = false;
    int slots = 0;       // l__S[0] .. l__S[slots - 1]
    std::string head;    // the wrapper's head: "void R(int   *N%, char  *S$)"
    std::string call;    // the body's call without the frame: "R__b(N%, S$, "
    std::string result;  // a FUNCTION's C type; empty for a SUB
    std::vector<std::string> copied;  // string parameters the wrapper owns
  } frame;
  int functionCount = 0;
  int openCounter = 0;

  // Expression and assignment state.
  bool assignmentMode = false;
  std::string windowTarget;  // target of "X = XWINDOW ..." while it is written
  // The program opens one of QuickBASIC's graphics screens (SCREEN 12 ...):
  // its drawing, text and palette statements then mean what they mean there.
  bool qbGraphics = false;
  // The lines of the source that hold "OPEN ", with their numbers, as the
  // first pass read them: the file-number pass looks at these alone
  // instead of reading (and cleaning) the source again.
  struct OpenLines {
    bool noted = false;  // the first pass has read the source
    std::vector<std::pair<int, std::string>> lines;
  } openLines;
  // The first characters of the names in subByName, filled with it: a
  // statement that begins with none of them names no SUB.
  std::array<bool, 256> subInitials{};
  // The clean lines of `cleanedFile` as its first read left them, in a
  // temporary file: the later reads take them from there instead of
  // cleaning the source's lines again.
  std::FILE* cleanedCopy = nullptr;
  // The buffer the subscript rewrite writes a statement into; the text it
  // replaces becomes the next statement's buffer, so no statement allocates.
  std::string subscriptText;
  // A name has been declared AS STRING * n somewhere: until then no name
  // (outside a record) has a fixed length to look up.
  bool fixedStringsDeclared = false;
  // The program's names with a '.' in them, without suffix ('num.items'):
  // the renaming spells their dots for C.
  std::set<std::string, std::less<>> dottedNames;
  // The program's names spelt as names of the C library ('y1', 'index'):
  // the renaming gives them "_v".
  std::set<std::string, std::less<>> libraryNames;
  // TYPE elements spelt as a keyword or a constant of C ('char', 'NULL'):
  // they too get "_v", in the struct and after the '.' that reaches them.
  std::set<std::string, std::less<>> renamedFields;
  // The buffer an assignment is built in, lent to each statement in turn:
  // its capacity serves the next one, so that no assignment allocates.
  std::string assignmentLine;
  // The same for the items of a print list while they are rewritten, and
  // for a PRINT statement's list and line.
  std::string printItemText;
  std::string printLine;
};

bool used(const Translator& t, Routine r);
void markUsed(Translator& t, Routine r);

}  // namespace vorn
