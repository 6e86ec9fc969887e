// The run-time routines: which declarations and texts a program gets, in
// which order, and what the texts do once compiled. The compiled checks
// write one C file through the real header writer (every routine and every
// work variable it declares), build it with the system's cc and run it.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "driver/assembly.h"
#include "runtime_text/routine_table.h"
#include "runtime_text/runtime.h"
#include "support/support.h"

namespace vorn {
namespace {

using test::CommandResult;
using test::TempDir;
using test::TestTranslator;
using test::readFile;
using test::runCommand;
using test::writeFile;

// Checks the C run-time routines at two levels. The table tests mark routines on a translator, let
// the writers print into a temporary stream and compare the captured text. The compiled tests
// share one C program, built once per suite, whose main picks a group of checks by its first
// argument; a test runs it with a mode and compares output, status or error text with fixed
// strings. They also share one directory and one err.txt, which the next redirected run
// overwrites, so error text must be read right after its run.
const Routine kAllRoutines[] = {
    Routine::SPACE_S, Routine::MID_S,   Routine::LEFT_S, Routine::RIGHT_S, Routine::STR_S,
    Routine::CHR_S,   Routine::ASC,     Routine::VAL,    Routine::LEN,     Routine::SGN,
    Routine::Int,     Routine::Nint,    Routine::eof,    Routine::COMMAND_S, Routine::RND,
    Routine::RANDOMIZE, Routine::TIMER, Routine::DATE_S, Routine::TIME_S,  Routine::INKEY_S,
    Routine::INPUT,   Routine::COLOR,   Routine::CLS,    Routine::EXISTS,
};

// The flags a program that uses every routine has.
void useEverything(Translator& t) {
  for (Routine r : kAllRoutines) markUsed(t, r);
  HeaderFlags& h = t.hdr;
  // These flags are set by hand, on top of the marks. doubleRing, for one, is what brings in DBL,
  // which has no entry in kAllRoutines.
  h.stringRing = h.longRing = h.doubleRing = h.textBuffer = true;
  h.time = h.math = true;
}

// The writers take a FILE*, so the text goes through an unnamed temporary file, which the system
// removes when it is closed. The callback must leave the stream open, because it is read back and
// closed here.
std::string capture(const std::function<void(std::FILE*)>& write) {
  std::FILE* f = std::tmpfile();
  write(f);
  // C requires a repositioning between writing a stream and reading it. This one also flushes what
  // was written and goes back to the first byte.
  std::rewind(f);
  std::string s;
  // c is an int so that a byte of value 255 is not taken for EOF.
  for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
  std::fclose(f);
  return s;
}

// A line counts only when a newline ends it: "a\nb" gives just "a", while "\na\n" gives an empty
// line and "a". A comparison with a full list therefore also notices a missing newline at the end.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
    out.push_back(text.substr(start, nl - start));
  return out;
}

// The names of the routines whose texts were written, in order.
std::vector<std::string> definedRoutines(const std::string& texts) {
  std::vector<std::string> names;
  for (const std::string& l : lines(texts)) {
    // A definition's head does not end with ';' (a variable's does).
    if (l.empty() || l[0] == ' ' || l.find('(') == std::string::npos || l.back() == ';') continue;
    // Body lines are out by now, as they start with a blank, and so are braces, which have no
    // parenthesis. From "extern char *MID_S(char *a_S, ..." the head is "extern char *MID_S", and
    // the name is what follows its last blank or asterisk: MID_S.
    std::string head = l.substr(0, l.find('('));
    names.push_back(head.substr(head.find_last_of(" *") + 1));
  }
  return names;
}

// The expected list holds more than the marked routines: helpers such as qb__clock and
// system_mode, and the variables q__argc and q__argv, come along. A new helper or a changed
// prototype has to be entered here at its exact place.
TEST(RuntimeTable, DeclarationsFollowTheirOwnOrder) {
  TestTranslator tt;
  useEverything(tt.t);
  std::string decls = capture([&](std::FILE* f) { writeRuntimeDeclarations(tt.t, f); });
  EXPECT_EQ(lines(decls), (std::vector<std::string>{
                              "extern char  *SPACE_S(int);",
                              "extern char  *MID_S(char *, int, int);",
                              "extern char  *LEFT_S(char *, int);",
                              "extern char  *RIGHT_S(char *, int);",
                              "extern char  *STR_S(double);",
                              "extern char  *CHR_S(int);",
                              "extern long   ASC(char *);",
                              "extern double VAL(char *);",
                              "extern int    LEN(char *);",
                              "extern double SGN(double);",
                              "extern long   Int(double);",
                              "extern long   Nint(double);",
                              "extern int    eof(FILE *);",
                              "extern char  *COMMAND_S(int, char *argv[]);",
                              "static int    q__argc;",
                              "static char **q__argv;",
                              "extern double  RND(double);",
                              "extern void    RANDOMIZE(long);",
                              "extern double qb__clock(void);",
                              "extern struct tm *qb__tm(void);",
                              "static void   qb__clockto(struct tm *, int);",
                              "static int    qb__digits(const char **, int, int *);",
                              "extern void   DATE_SET(const char *, int);",
                              "extern void   TIME_SET(const char *, int);",
                              "extern float  TIMER(void);",
                              "extern double DBL(double);",
                              "extern char  *DATE_S(int);",
                              "extern char  *TIME_S(int);",
                              "extern char  *INKEY_S(void);",
                              "extern int    system_mode(void);",
                              "extern int    input_mode(void);",
                              "extern int    keybd__init(void);",
                              "extern char  *INPUT(const char*, int);",
                              "extern int    COLOR(int fg, int bg);",
                              "extern int    CLS(int n_int);",
                              "extern int    EXISTS(char *);",
                              "extern void qb__error(int, int);",
                          }));
}

TEST(RuntimeTable, TextsFollowTheirOwnOrder) {
  TestTranslator tt;
  useEverything(tt.t);
  std::string texts = capture([&](std::FILE* f) { writeRuntimeTexts(tt.t, f); });
  // The order is not that of the declarations: DBL stands between COMMAND_S and RND here, but
  // after TIMER there. Adding a routine means finding its place in both lists.
  EXPECT_EQ(definedRoutines(texts),
            (std::vector<std::string>{"SPACE_S", "MID_S", "LEFT_S", "RIGHT_S", "STR_S", "CHR_S",
                                      "ASC", "VAL", "LEN", "SGN", "Int", "Nint", "eof",
                                      "COMMAND_S", "DBL", "RND", "RANDOMIZE", "qb__clock",
                                      "qb__tm", "qb__clockto", "qb__digits", "DATE_SET",
                                      "TIME_SET", "TIMER", "DATE_S",
                                      "TIME_S", "INKEY_S", "system_mode", "input_mode",
                                      "keybd__init", "INPUT", "COLOR", "CLS", "EXISTS",
                                      "qb__error"}));
}

// The error routine comes with the routines that raise errors.
TEST(RuntimeTable, OnlyUsedRoutinesAppear) {
  TestTranslator tt;
  // Marked in the reverse of the expected output, where MID_S comes first: the order of the marks
  // must not matter.
  markUsed(tt.t, Routine::LEFT_S);
  markUsed(tt.t, Routine::MID_S);
  std::string decls = capture([&](std::FILE* f) { writeRuntimeDeclarations(tt.t, f); });
  std::string texts = capture([&](std::FILE* f) { writeRuntimeTexts(tt.t, f); });
  EXPECT_EQ(decls, "extern char  *MID_S(char *, int, int);\nextern char  *LEFT_S(char *, int);\n"
                   "extern void qb__error(int, int);\n");
  EXPECT_EQ(definedRoutines(texts), (std::vector<std::string>{"MID_S", "LEFT_S", "qb__error"}));
  // Marks stay on a translator, so the case without an error routine needs a fresh one. STR_S
  // raises no error, and its text must stand alone.
  TestTranslator plain;
  markUsed(plain.t, Routine::STR_S);
  EXPECT_EQ(definedRoutines(capture([&](std::FILE* f) { writeRuntimeTexts(plain.t, f); })),
            (std::vector<std::string>{"STR_S"}));
  // 54 is the length of the expected string: a newline, the 52 characters of the function's head
  // and another newline. It pins the blank line before a routine.
  EXPECT_EQ(texts.substr(0, 54), "\nextern char *MID_S(char *a_S, int start, int length)\n");
}

// Two conditions must hold together. With the ring flag alone nothing at all is written; once VAL
// is marked on the same translator, DBL follows it although nobody marked DBL.
TEST(RuntimeTable, DblComesWithTheDoubleRingAndTheAnyRoutineFlag) {
  TestTranslator tt;
  tt.t.hdr.doubleRing = true;
  EXPECT_EQ(capture([&](std::FILE* f) { writeRuntimeTexts(tt.t, f); }), "");
  markUsed(tt.t, Routine::VAL);
  EXPECT_EQ(definedRoutines(capture([&](std::FILE* f) { writeRuntimeTexts(tt.t, f); })),
            (std::vector<std::string>{"VAL", "DBL"}));
}

TEST(RuntimeTable, WithoutTerminalSetupInkeyIsDeclaredButNotWritten) {
  TestTranslator tt;
  // Both comparisons take the whole output, so a helper such as keybd__init that was still
  // declared or written under this option would fail the test as well.
  tt.t.opt.noTerminalSetup = true;
  markUsed(tt.t, Routine::INKEY_S);
  EXPECT_EQ(capture([&](std::FILE* f) { writeRuntimeDeclarations(tt.t, f); }),
            "extern char  *INKEY_S(void);\n");
  EXPECT_EQ(capture([&](std::FILE* f) { writeRuntimeTexts(tt.t, f); }), "");
}

// main and the routines call each other in any order: every routine whose
// text is written is declared in the header.
TEST(RuntimeTable, EveryWrittenRoutineIsDeclared) {
  TestTranslator tt;
  useEverything(tt.t);
  std::string decls = capture([&](std::FILE* f) { writeRuntimeDeclarations(tt.t, f); });
  std::string texts = capture([&](std::FILE* f) { writeRuntimeTexts(tt.t, f); });
  // A blank or an asterisk before the name keeps a longer name with the same ending from matching,
  // and the parenthesis after it keeps qb__clock from being found in qb__clockto.
  for (const std::string& name : definedRoutines(texts))
    EXPECT_TRUE(decls.find(" " + name + "(") != std::string::npos ||
                decls.find("*" + name + "(") != std::string::npos)
        << name;
}

// The string ring's size follows the program, so every routine that takes
// a slot wraps at W__SLOTS, never at a number of its own.
TEST(RuntimeTable, StringRoutinesWrapAtTheRingSize) {
  for (const RuntimeRoutine& r : runtimeRoutines()) {
    std::string text = r.text;
    // A text without this increment takes no slot of the string ring and has nothing to check.
    if (text.find("++j__S") == std::string::npos) continue;
    // The index steps first and is tested before it is used, so it goes back to 0 on reaching
    // W__SLOTS and the slot taken stays between 0 and W__SLOTS - 1.
    EXPECT_NE(text.find("if (++j__S == W__SLOTS) j__S=0;"), std::string::npos) << r.name;
  }
}

TEST(RuntimeTable, TextsKeepTheirExactLines) {
  TestTranslator tt;
  markUsed(tt.t, Routine::Nint);
  markUsed(tt.t, Routine::STR_S);
  std::string texts = capture([&](std::FILE* f) { writeRuntimeTexts(tt.t, f); });
  // The error routine's text starts with this variable. It comes along because Nint can raise an
  // error, and the comparison below stops just before it.
  std::size_t error = texts.find("\nvoid (*qb__on_error)(int, int) = NULL;\n");
  ASSERT_NE(error, std::string::npos) << texts;
  // Nint rounds halves to the even neighbour: 2.5 has floor 2, which is even, and stays 2; 3.5 has
  // floor 3, which is odd, and becomes 4; -2.5 has floor -3 and becomes -2. The range test comes
  // after the rounding, so 32767.5 becomes 32768 and raises error 6.
  EXPECT_EQ(texts.substr(0, error),
            "\nextern char *STR_S(double d)\n{\n\n if (++j__S == W__SLOTS) j__S=0;\n"
            " sprintf(w__S[j__S],\"% G\",d);\n return w__S[j__S];\n}\n"
            "\nextern long Nint(double x)\n{\n double r = floor(x);\n\n"
            " if (x - r > .5 || (x - r == .5 && fmod(r, 2) != 0)) r += 1;\n"
            " if (r < -32768.0 || r > 32767.0) qb__error(6, 0);\n return (long) r;\n}\n");
}

// --- compiled checks ---

// The test program's own code: one group of checks per first argument.
const char kChecks[] = R"C(
static void show(const char *name, const char *s) { printf("%s=[%s]\n", name, s); }

static char long_S[LMAX];

main(int n__arg, char *argv[])
{
 const char *mode = n__arg > 1 ? argv[1] : "";
 int i;
 FILE *fp;

 if (!strcmp(mode, "strings")) {
  show("mid", MID_S("abc", 2, 5));
  show("mid4", MID_S("abc", 4, 2));
  show("right", RIGHT_S("abc", 5));
  show("right2", RIGHT_S("abc", 2));
  show("left", LEFT_S("abc", 2));
  show("space", SPACE_S(3));
  show("str", STR_S(0));
  show("str", STR_S(-1));
  show("str", STR_S(10));
  show("str", STR_S(-2.5));
  show("str", STR_S(1000000));
  show("chr", CHR_S(65));
  printf("asc=%ld %ld\n", ASC("A"), ASC("\351"));
  printf("val=%g %g %g %g %g %g\n", VAL("12.5abc"), VAL("x"), VAL("&H1F"), VAL("1D3"),
         VAL(" 1 2.5e1x"), VAL("&HFFFF"));
  printf("len=%d\n", LEN("abcd"));
  printf("sgn=%g %g %g\n", SGN(-3), SGN(0), SGN(2));
  printf("nint=%ld %ld %ld %ld\n", Nint(2.5), Nint(-2.5), Nint(1.4), Nint(3.5));
  printf("int=%ld %ld\n", Int(-0.5), Int(2.9));
  printf("dbl=%g\n", DBL(2.5));
  return 0;
 }
 if (!strcmp(mode, "ring")) {
  for (i = 0; i < LMAX-1; i++) long_S[i] = 'a' + i % 26;
  /* each routine in turn fills every slot, the last one included */
  for (i = 0; i < 16; i++) if (strlen(MID_S(long_S, 1, LMAX)) != LMAX-1) return 2;
  for (i = 0; i < 16; i++) if (strlen(LEFT_S(long_S, LMAX)) != LMAX-1) return 3;
  for (i = 0; i < 16; i++) if (strlen(RIGHT_S(long_S, LMAX)) != LMAX-1) return 4;
  for (i = 0; i < 16; i++) if (strlen(SPACE_S(5000)) != LMAX-1) return 5;
  for (i = 0; i < 16; i++) if (strlen(COMMAND_S(n__arg - 1, argv + 1)) != LMAX-1) return 6;
  show("mid2", MID_S(MID_S(long_S, 2, LMAX), 1, 3));
  show("cmd", RIGHT_S(COMMAND_S(n__arg - 1, argv + 1), 3));
  printf("cmdlen=%d\n", (int) strlen(COMMAND_S(n__arg - 1, argv + 1)));
  return 0;
 }
 if (!strcmp(mode, "midstart")) MID_S("abc", 0, 1);
 if (!strcmp(mode, "midlength")) MID_S("abc", 1, -1);
 if (!strcmp(mode, "leftlength")) LEFT_S("abc", -1);
 if (!strcmp(mode, "rightlength")) RIGHT_S("abc", -1);
 if (!strcmp(mode, "spacelength")) SPACE_S(-1);
 if (!strcmp(mode, "ascempty")) ASC("");
 if (!strcmp(mode, "chrrange")) CHR_S(256);
 if (!strcmp(mode, "nintrange")) Nint(32767.5);
 if (!strcmp(mode, "command")) {
  show("cmd", COMMAND_S(n__arg - 1, argv + 1));
  return 0;
 }
 if (!strcmp(mode, "random")) {
  double a, b;
  printf("rnd0=%g\n", RND(0));
  RANDOMIZE(70007);
  a = RND(1);
  RANDOMIZE(70007 % 65536);
  b = RND(1);
  printf("same=%d range=%d last=%d\n", a == b, 0 <= a && a <= 1, RND(0) == b);
  return 0;
 }
 if (!strcmp(mode, "time")) {
  char want[64];
  time_t now;
  float t = TIMER();
  struct tm *tp;
  time(&now);
  tp = localtime(&now);
  /* Seconds since midnight, with their fraction. */
  long secs = tp->tm_hour * 3600L + tp->tm_min * 60L + tp->tm_sec;
  printf("timer=%d\n", t >= 0 && t < 86400 && t - secs > -2 && t - secs < 2);
  strftime(want, sizeof want, "%d/%m/%Y", tp);
  printf("date2=%d\n", strcmp(DATE_S(2), want) == 0);
  strftime(want, sizeof want, "%m-%d-%Y", tp);
  printf("date0=%d\n", strcmp(DATE_S(0), want) == 0);
  strftime(want, sizeof want, "%d.%m.%Y", tp);
  printf("date1=%d\n", strcmp(DATE_S(1), want) == 0);
  printf("date4=%d\n", strchr(DATE_S(4), '\n') == NULL);
  printf("time=%d\n", strlen(TIME_S(7)) == 8 && TIME_S(0)[2] == ':');
  return 0;
 }
 if (!strcmp(mode, "eof")) {
  fp = fopen("one.txt", "w");
  fputs("x", fp);
  fclose(fp);
  fp = fopen("one.txt", "r");
  printf("eof=%d", eof(fp));
  printf(" %c", fgetc(fp));
  printf(" %d\n", eof(fp));
  return 0;
 }
 if (!strcmp(mode, "exists")) {
  int all = 1;
  for (i = 0; i < 3000; i++) all = all && EXISTS(argv[0]);
  printf("exists=%d missing=%d\n", all, EXISTS("no-such-file"));
  return 0;
 }
 if (!strcmp(mode, "input")) {
  printf("[%s]\n", INPUT("Name", 1));
  printf("[%s]\n", INPUT("", 1));
  printf("[%s]\n", INPUT("x", 2));
  INPUT("Again", 0);
  return 0;
 }
 if (!strcmp(mode, "screen")) {
  COLOR(9, -1);
  COLOR(2, 3);
  COLOR(29, 12);
  CLS(0);
  return 0;
 }
 if (!strcmp(mode, "inkey")) {
  char *k_S;
  printf("init=%d\n", keybd__init());
  for (i = 0; i < 2; i++) {
   k_S = INKEY_S();
   printf("key%d=%d:", i, (int) strlen(k_S));
   while (*k_S) printf(" %d", (unsigned char) *k_S++);
   printf("\n");
  }
  return 0;
 }
 return 9;
}
)C";

// The probe is run as well as built, so a compiler that takes the flags but cannot produce a
// working program with them counts as not having them.
bool compilerAccepts(const std::string& flags) {
  writeFile("probe.c", "int main(void) { return 0; }\n");
  return runCommand("cc " + flags + " -o probe probe.c && ./probe", "", true).status == 0;
}

// Builds the program once for all checks: plain, with -std=gnu89, and with
// AddressSanitizer when the compiler has it (else the checks of the ring
// bounds run under valgrind).
class CompiledRuntime : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Held by a pointer so that the directory lives from here to TearDownTestSuite and not until
    // the process ends. Commands and files below use bare names such as rt.c while run() goes to
    // dir_->path(), so this directory has to be the current one during the suite.
    dir_ = new TempDir();
    TestTranslator tt;
    useEverything(tt.t);
    // The order matters to the C compiler: the header declares the routines and work variables,
    // the checks call them, and their definitions come last, as in a file where main precedes the
    // routines.
    std::string source = capture([&](std::FILE* f) {
      writeHeader(tt.t, f);
      std::fputs(kChecks, f);
      std::fputs("\n/* Translates of used QB's intrinsic functions: */\n", f);
      writeRuntimeTexts(tt.t, f);
    });
    writeFile("rt.c", source);
    // The result is stored and not checked here; SetUp looks at it before each test.
    plain_ = runCommand("cc -o rt rt.c -lm", "", true);
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }

  // A failed build fails each test of the suite with the compiler's messages and the C source. The
  // assertion is fatal, so the test's body, which needs the program, does not run.
  void SetUp() override {
    ASSERT_EQ(plain_.status, 0) << plain_.output << "\n" << readFile(dir_->path() + "/rt.c");
  }

  // args goes through the shell, so blanks separate arguments; input is what the program reads
  // from standard input. A program that hangs is ended after 10 seconds with timeout's own status,
  // 124, which none of the tests expects. An unknown mode makes main return 9.
  static CommandResult run(const std::string& args, const std::string& input = "") {
    return runCommand("cd " + dir_->path() + " && timeout 10 ./rt " + args + " 2>err.txt", input);
  }
  // Holds the errors of the latest command that redirected to err.txt. Tests that start the
  // program themselves without that redirection leave the older text in place.
  static std::string errors() { return readFile(dir_->path() + "/err.txt"); }

  static TempDir* dir_;
  static CommandResult plain_;
};

TempDir* CompiledRuntime::dir_ = nullptr;
CommandResult CompiledRuntime::plain_;

// Values worth knowing: MID_S from position 4 of "abc" is empty, not an error. ASC("\351") is 233,
// so the character counts as unsigned. VAL skips blanks, making " 1 2.5e1x" 12.5e1 = 125, takes D
// as an exponent and reads &HFFFF as -1, a signed 16-bit number. STR_S keeps a blank in place of a
// plus sign, and its six significant digits turn 1000000 into 1E+06. Int goes down, so -0.5 gives
// -1.
const char kStringResults[] =
    "mid=[bc]\nmid4=[]\nright=[abc]\nright2=[bc]\nleft=[ab]\nspace=[   ]\n"
    "str=[ 0]\nstr=[-1]\nstr=[ 10]\nstr=[-2.5]\nstr=[ 1E+06]\nchr=[A]\n"
    "asc=65 233\nval=12.5 0 31 1000 125 -1\nlen=4\nsgn=-1 0 1\nnint=2 -2 1 4\nint=-1 2\n"
    "dbl=2.5\n";

TEST_F(CompiledRuntime, StringAndNumberRoutines) {
  CommandResult r = run("strings");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, kStringResults);
}

TEST_F(CompiledRuntime, CompilesAsGnu89Too) {
  // Built under a name of its own, so the shared rt stays as the other tests expect it.
  CommandResult gnu89 = runCommand("cc -std=gnu89 -o rt89 rt.c -lm", "", true);
  ASSERT_EQ(gnu89.status, 0) << gnu89.output;
  CommandResult r = runCommand("cd " + dir_->path() + " && ./rt89 strings");
  EXPECT_EQ(r.output, kStringResults);
}

TEST_F(CompiledRuntime, ArgumentErrorsEndTheProgramAsFailures) {
  // Each mode passes one value just outside what its routine accepts, such as start 0, length -1
  // or character 256. Were the call to return, main would run on to its final return 9, so status
  // 1 shows that the routine itself ended the program.
  struct Case { const char* mode; const char* message; } cases[] = {
      {"midstart", "Illegal function call\n"},   {"midlength", "Illegal function call\n"},
      {"leftlength", "Illegal function call\n"}, {"rightlength", "Illegal function call\n"},
      {"spacelength", "Illegal function call\n"}, {"ascempty", "Illegal function call\n"},
      {"chrrange", "Illegal function call\n"},   {"nintrange", "Overflow\n"},
  };
  for (const Case& c : cases) {
    CommandResult r = run(c.mode);
    EXPECT_EQ(r.status, 1) << c.mode;
    EXPECT_EQ(r.output, "") << c.mode;
    // The whole of standard error is compared, so the message must come once and with nothing
    // around it.
    EXPECT_EQ(errors(), c.message) << c.mode;
  }
}

TEST_F(CompiledRuntime, RingResultsStayInsideTheirSlots) {
  bool asan = compilerAccepts("-fsanitize=address");
  CommandResult checked = runCommand(
      std::string("cc -g ") + (asan ? "-fsanitize=address " : "") + "-o rtcheck rt.c -lm", "", true);
  ASSERT_EQ(checked.status, 0) << checked.output;
  // Two arguments of 700 characters and the blank between them make 1401, more than a slot holds.
  // COMMAND_S must cut the result to LMAX - 1, the 1023 expected below.
  std::string longArg(700, 'x');
  std::string args = "ring " + longArg + " " + longArg;
  // valgrind normally passes on the program's own status, so an error it finds would go unseen; 99
  // makes it fail the status check. The program's own statuses 2 to 6 tell which routine returned
  // a wrong length.
  std::string tool = asan ? "" : "valgrind -q --error-exitcode=99 ";
  CommandResult r = runCommand("cd " + dir_->path() + " && " + tool + "./rtcheck " + args, "", true);
  EXPECT_EQ(r.status, 0) << r.output;
  // mid2 feeds one ring result into another call: the inner one starts at the second letter of the
  // alphabet pattern, so the outer one gives "bcd". The two must not share a slot.
  EXPECT_EQ(r.output, "mid2=[bcd]\ncmd=[xxx]\ncmdlen=1023\n");
}

// The program passes argv + 1, so the mode word takes the place of the program's name and is not
// part of the result. With no further arguments the result is empty.
TEST_F(CompiledRuntime, CommandJoinsTheArgumentsWithBlanks) {
  EXPECT_EQ(run("command").output, "cmd=[]\n");
  EXPECT_EQ(run("command a bc d").output, "cmd=[a bc d]\n");
}

TEST_F(CompiledRuntime, RandomNumbers) {
  // RND(0) repeats the last number, and is 0 before the first. The seeds 70007 and 70007 % 65536 =
  // 4471 must give the same number, so a seed counts modulo 65536.
  EXPECT_EQ(run("random").output, "rnd0=0\nsame=1 range=1 last=1\n");
}

TEST_F(CompiledRuntime, TimeAndDate) {
  // The program works out the expected dates itself and prints 1 for a match, which keeps this
  // string the same on any day. TIMER may differ by less than 2 seconds from the clock read after
  // it. DATE_S(4) is tested just for holding no newline.
  EXPECT_EQ(run("time").output, "timer=1\ndate2=1\ndate0=1\ndate1=1\ndate4=1\ntime=1\n");
}

TEST_F(CompiledRuntime, EofLooksAheadWithoutMoving) {
  // The file holds the single byte x. It must still be there for fgetc after the first eof, and
  // the second eof must report the end although no read has failed yet.
  EXPECT_EQ(run("eof").output, "eof=0 x 1\n");
}

TEST_F(CompiledRuntime, ExistsClosesTheFilesItOpens) {
  // The program calls EXISTS 3000 times on its own file. With at most 64 descriptors, one left
  // open per call would use them up early, and a later call would fail and turn exists to 0. The
  // limit binds this shell and its children, not the test process.
  CommandResult r = runCommand("cd " + dir_->path() + " && ulimit -n 64 && ./rt exists");
  EXPECT_EQ(r.output, "exists=1 missing=0\n");
}

TEST_F(CompiledRuntime, InputReadsLinesAndStopsAtTheEndOfInput) {
  CommandResult r = run("input", "alice\n\nlast");
  EXPECT_EQ(r.status, 1);
  // The second argument of INPUT picks the prompt: 1 adds "? ", 0 prints the text alone and 2
  // prints nothing. An empty line is a valid answer, and so is "last" without its newline; only
  // the fourth call, with nothing left to read, ends the program.
  EXPECT_EQ(r.output, "Name? [alice]\n? []\n[last]\nAgain");
  EXPECT_EQ(errors(), "Input past end of file\n");
}

TEST_F(CompiledRuntime, ColorAndCls) {
  std::string cls = "\033[2J\033[H\033[H";
  for (int i = 1; i <= 24; ++i) cls += "\033[" + std::to_string(i) + ";0;f\033[K";
  EXPECT_EQ(run("screen").output,
            "\033[0m\033[1;31m" "\033[0;43m\033[32m" "\033[0;44m\033[1;5;35m" + cls);
}

TEST_F(CompiledRuntime, InkeyUsesTheCalibrationAndReturnsAtTheEndOfInput) {
  std::string home = dir_->path() + "/home";
  ASSERT_EQ(runCommand("mkdir -p " + home).status, 0);
  writeFile(home + "/.kbcalib", "\033OP\n\033OQ\n\033OR\n");  // F1 to F3 only
  CommandResult r = runCommand("cd " + dir_->path() + " && HOME=" + home + " timeout 10 ./rt inkey",
                               "\033OQ");
  EXPECT_EQ(r.status, 0);
  // The place in the file decides the key: the second line is F2, returned as byte 1 and then 60.
  // init is 0 when the calibration was read and -1 in the tests where it was not. At the end of
  // input the key is an empty string.
  EXPECT_EQ(r.output, "init=0\nkey0=2: 1 60\nkey1=0:\n");
  r = runCommand("cd " + dir_->path() + " && HOME=" + home + " timeout 10 ./rt inkey", "\033");
  EXPECT_EQ(r.output, "init=0\nkey0=1: 27\nkey1=0:\n");
  // Calibrated sequences stand alone: the ones of other terminals are not added.
  r = runCommand("cd " + dir_->path() + " && HOME=" + home + " timeout 10 ./rt inkey", "\033[A");
  // Up is not in the file, so its three bytes come back unmapped, in one string.
  EXPECT_EQ(r.output, "init=0\nkey0=3: 27 91 65\nkey1=0:\n");
}

TEST_F(CompiledRuntime, InkeyWithoutHomeOrWithAnOverlongHome) {
  CommandResult r = runCommand("cd " + dir_->path() + " && env -u HOME timeout 10 ./rt inkey 2>err.txt", "k");
  EXPECT_EQ(r.output, "init=-1\nkey0=1: 107\nkey1=0:\n");
  EXPECT_EQ(errors(), "");
  // A path of 1501 characters, where no calibration file can be opened. As without HOME, the
  // program goes on and says nothing.
  std::string home(1500, 'h');
  r = runCommand("cd " + dir_->path() + " && HOME=/" + home + " timeout 10 ./rt inkey 2>err.txt", "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, "init=-1\nkey0=0:\nkey1=0:\n");
  EXPECT_EQ(errors(), "");
}

// Without a calibration file the keys of the common terminals are known,
// and nothing is said; a key is mapped only for its whole sequence.
TEST_F(CompiledRuntime, InkeyKnowsTheCommonTerminalsWithoutCalibration) {
  // code is what the inkey mode prints: the length of the result, a colon and its bytes. Function
  // and cursor keys give two bytes, 1 and a key code; F1 is 59 and F5 is 59 + 4 = 63, but F12 is
  // 134.
  const struct {
    const char* keys;
    const char* code;
  } cases[] = {
      {"\033OP", "2: 1 59"},     // F1, xterm and VT100
      {"\033[[A", "2: 1 59"},    // F1, Linux console
      {"\033[11~", "2: 1 59"},   // F1, rxvt
      {"\033[[E", "2: 1 63"},    // F5, Linux console
      {"\033[15~", "2: 1 63"},   // F5, xterm
      {"\033[24~", "2: 1 134"},  // F12
      {"\033[2~", "2: 1 82"},    // Insert
      {"\033[H", "2: 1 71"},     // Home, xterm
      {"\033[1~", "2: 1 71"},    // Home, Linux console and VT220
      {"\033[5~", "2: 1 73"},    // Page Up
      {"\033[3~", "2: 1 83"},    // Delete
      {"\033OF", "2: 1 79"},     // End, xterm in application mode
      {"\033[4~", "2: 1 79"},    // End, Linux console
      {"\033[6~", "2: 1 81"},    // Page Down
      {"\033[A", "2: 1 72"},     // Up
      {"\033OD", "2: 1 75"},     // Left, application mode
      {"\033[B", "2: 1 80"},     // Down
      {"\033[C", "2: 1 77"},     // Right
      {"\033", "1: 27"},         // Escape alone is Escape
      {"\033[", "2: 27 91"},     // the start of a sequence is not a key
      {"x", "1: 120"},
  };
  // An existing but empty home, so that a calibration file of the user who runs the tests is not
  // read.
  std::string home = dir_->path() + "/nocalib";
  ASSERT_EQ(runCommand("mkdir -p " + home).status, 0);
  for (const auto& c : cases) {
    CommandResult r = runCommand("cd " + dir_->path() + " && HOME=" + home +
                                     " timeout 10 ./rt inkey 2>err.txt",
                                 c.keys);
    // The empty second key shows that the first call consumed the whole sequence and left no tail
    // behind as a key of its own.
    EXPECT_EQ(r.output, std::string("init=-1\nkey0=") + c.code + "\nkey1=0:\n") << c.code;
    EXPECT_EQ(errors(), "");
  }
}

// A calibration file that cannot be used is reported once, on standard
// error, and the built-in sequences take its place.
TEST_F(CompiledRuntime, InkeyReportsABrokenCalibrationFile) {
  // The first file has a good first line, and a second of 12 bytes: escape, bracket, nine digits
  // and a tilde. One bad line gives up the calibration, not just that key. The second file is
  // empty.
  const struct {
    const char* calibration;
    const char* message;
  } cases[] = {
      {"\033OQ\n\033[123456789~\n", "/.kbcalib, line 2: a key sequence of more than 8 bytes: "
                                       "INKEY$ uses the built-in key sequences\n"},
      {"", "/.kbcalib holds no key sequences: INKEY$ uses the built-in key sequences\n"},
  };
  std::string home = dir_->path() + "/broken";
  ASSERT_EQ(runCommand("mkdir -p " + home).status, 0);
  for (const auto& c : cases) {
    writeFile(home + "/.kbcalib", c.calibration);
    CommandResult r = runCommand("cd " + dir_->path() + " && HOME=" + home +
                                     " timeout 10 ./rt inkey 2>err.txt",
                                 "\033OP");
    // The key typed is the built-in F1, which neither file contains, so code 59 can come only from
    // the built-in sequences.
    EXPECT_EQ(r.output, "init=-1\nkey0=2: 1 59\nkey1=0:\n");
    // The program calls keybd__init and then INKEY_S twice, yet the whole error text must be this
    // one message.
    EXPECT_EQ(errors(), home + c.message);
  }
}

}  // namespace
}  // namespace vorn
