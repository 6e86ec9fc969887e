// Writes a large, valid BASIC program in the editor's layout, the same for
// the same seed: assignments, PRINT, IF blocks, FOR and WHILE loops, string
// work, GOSUB, SUBs and FUNCTIONs with parameters and SHARED names, DIM
// arrays. Every variable is assigned before it is read.
//
// Usage: vorn_bench_gen lines seed > prog.bas
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// Prints the program line by line: program() sets the sizes, block() adds random statement groups
// until a line budget is spent, and line() keeps the count that ends those loops. Each random
// choice draws from rng_, so adding or moving a draw changes the text that follows it.
class Generator {
 public:
  Generator(int lines, unsigned seed) : target_(lines), rng_(seed) {}

  void program() {
    int subs = target_ < 2000 ? 4 : 40;
    int subLines = target_ / 4 / subs;
    header();
    // For 4000 lines there are 40 procedures with a budget of 25 each, leaving 4000 - 40 * 37 - 12
    // = 2508 for the main part, header included. A small target can make this negative; the main
    // part then has no blocks.
    int mainLines = target_ - subs * (subLines + 12) - 12;
    while (written_ < mainLines) block(kMain);
    line("END");
    // Placed after END so that the main program can't fall into it; only GOSUB 9000 gets here.
    line("9000 C% = C% + 1");
    line("RETURN");
    // Even numbers become SUB Acc, odd ones FUNCTION Twice, which is the numbering the calls in
    // block() rely on.
    for (int s = 0; s < subs; ++s) s % 2 ? function(s, subLines) : sub(s, subLines);
  }

 private:
  void line(const std::string& text) {
    std::printf("%s\n", text.c_str());
    ++written_;
  }
  // Gives 0 to n - 1, so n must be positive; num() shifts that to 1 to n.
  int pick(int n) { return static_cast<int>(rng_() % n); }
  std::string num(int n) { return std::to_string(pick(n) + 1); }

  void header() {
    line("REM generated benchmark program");
    line("DIM A(100), B%(50), S$(20)");
    line("N% = 0: C% = 0: X = 1.5: Y# = 2: K% = 0: I% = 0");
    line("T$ = \"start\": U$ = \"\": L% = 0: M = 0");
  }

  enum Scope { kMain, kSub, kFunction };

  // One statement group. Only the main program GOSUBs and CALLs; a SUB
  // sees the shared array A, a FUNCTION no array.
  void block(Scope scope) {
    // Cases 8 and 9 are out of reach for pick(8), so procedures never call each other and can't
    // recurse.
    switch (pick(scope == kMain ? 10 : 8)) {
      case 0: line("X = X + " + num(9) + " * I% - Y# / 3"); break;
      case 1: line("PRINT \"value\"; X; N%, T$"); break;
      case 2:
        line("IF X > " + num(50) + " AND N% <> 3 THEN");
        line("    X = X - 1");
        line("ELSE");
        line("    N% = N% + 1");
        line("END IF");
        break;
      case 3:
        // At most 20, which keeps I% inside both A(100) and B%(50).
        line("FOR I% = 1 TO " + num(20));
        if (scope != kFunction) line("    A(I%) = A(I%) + I% * 2");
        if (scope == kMain) line("    B%(I%) = I% MOD 7");
        if (scope == kFunction) line("    X = X + I% MOD 7");
        line("NEXT I%");
        break;
      case 4:
        line("K% = 0");
        line("WHILE K% < " + num(5));
        line("    K% = K% + 1: Y# = Y# + K%");
        line("WEND");
        break;
      case 5:
        // LEFT$ caps T$ at 12 characters; otherwise it would grow by two each time this group
        // runs.
        line("U$ = T$ + \"ab\": T$ = LEFT$(U$, 12): L% = LEN(T$)");
        line("U$ = MID$(T$, 2, 3) + RIGHT$(T$, 2)");
        break;
      case 6:
        if (scope == kMain) line("S$(" + num(19) + ") = T$: M = M + LEN(S$(3))");
        else line("M = M + LEN(T$) + LEN(U$)");
        break;
      case 7: line("IF T$ = \"x\" THEN N% = N% + 1"); break;
      case 8: line("GOSUB 9000"); break;
      case 9:
        line("CALL Acc" + std::to_string(2 * pick(subCount()) ) + "(X, " + num(9) + ")");
        line("Y# = Twice" + std::to_string(2 * pick(subCount()) + 1) + "(X + 1)");
        break;
    }
  }

  // Half of subs in program(), since SUBs and FUNCTIONs alternate. Change both together, or calls
  // will name procedures that are never printed.
  int subCount() const { return target_ < 2000 ? 2 : 20; }

  void sub(int s, int lines) {
    line("SUB Acc" + std::to_string(s) + " (V, K%)");
    line("SHARED N%, A()");
    line("X = V: I% = K%: Y# = 0: C% = 0: N% = N% + K%");
    line("T$ = \"sub\": U$ = \"\": L% = 0: M = 0: S$ = \"\"");
    // Blocks are printed whole, so a five-line IF can pass the budget by four lines; the 12 lines
    // reserved per procedure cover this and the frame.
    int start = written_;
    while (written_ - start < lines) block(kSub);
    line("V = V + X");
    line("END SUB");
  }

  void function(int s, int lines) {
    line("FUNCTION Twice" + std::to_string(s) + " (Q)");
    line("X = Q: I% = 1: Y# = 0: N% = 0: C% = 0: K% = 0");
    line("T$ = \"fn\": U$ = \"\": L% = 0: M = 0: S$ = \"\"");
    int start = written_;
    while (written_ - start < lines) block(kFunction);
    // X - X cancels, so the result is Q * 2 up to rounding, whatever the body did to X.
    line("Twice" + std::to_string(s) + " = Q * 2 + X - X");
    line("END FUNCTION");
  }

  int target_;
  int written_ = 0;
  std::mt19937 rng_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vorn_bench_gen lines seed\n");
    return 1;
  }
  Generator(std::atoi(argv[1]), static_cast<unsigned>(std::atol(argv[2]))).program();
  return 0;
}
