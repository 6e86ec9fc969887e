// Property: whatever vorn translates with status 0 compiles. A generator
// writes random programs of the dialect (fixed seeds): expressions of every
// shape nested in every statement, reads of variables that nothing assigns,
// some with a deliberate mistake. Every translation that ends with status 0
// must pass gcc and clang-19 with the strict flags without a word; a run
// that stops must stop with status 1.
#include <gtest/gtest.h>

#include <cstdlib>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/support.h"

namespace vorn::test {
namespace {

constexpr int kPrograms = 300;
// VORN_RANDOM_SEED=n in the environment tries other programs than CI's.
const unsigned kFirstSeed = [] {
  const char* seed = std::getenv("VORN_RANDOM_SEED");
  return seed != nullptr ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 1000u;
}();
// VORN_RANDOM_KEEP=dir keeps a copy of each program there, for comparing
// what two versions of vorn make of them.
const char* const kKeepDir = std::getenv("VORN_RANDOM_KEEP");

class Generator {
 public:
  explicit Generator(unsigned seed) : rng_(seed) { mistakeLeft_ = chance(4); }

  std::string program() {
    out_.str("");
    line("DECLARE SUB Show (V, K%, S$)");
    line("DECLARE FUNCTION Twice% (N%)");
    line("DECLARE FUNCTION Half# (X#)");
    line("DECLARE FUNCTION Tag$ (S$)");
    line("CONST LIMIT = 4");
    line("CONST PATH$ = \"c:\\\\\"");
    line("DIM V(10), W%(5, 5), T$(4)");
    line("A = 1: B = 2.5: X = -3: N% = 2: K% = 7: L& = 70000: D# = 1.25: I% = 1: J = 2");
    line("A$ = \"ab\": B$ = \"C:\\\": S$ = \"x\"");
    line("OPEN \"out.txt\" FOR OUTPUT AS #1");
    int count = 6 + pick(10);
    for (int i = 0; i < count; ++i) statement(0);
    line("CLOSE #1");
    line("END");
    line("100 PRINT \"sub\"; N%");
    line("RETURN");
    line("200 A = A + 1");
    line("RETURN");
    line("");
    line("SUB Show (V, K%, S$)");
    line("PRINT V; K%; S$; -V ^ 2; K% \\ 2; LEN(S$ + \"x\"); Tally; Tally$; B");
    line("IF S$ = \"q\" THEN EXIT SUB");
    line("END SUB");
    line("");
    line("FUNCTION Twice% (N%)");
    line("Twice% = N% * 2 + Extra%");
    line("END FUNCTION");
    line("");
    line("FUNCTION Half# (X#)");
    line("Half# = X# / 2");
    line("END FUNCTION");
    line("");
    line("FUNCTION Tag$ (S$)");
    line("Tag$ = S$ + \"!\" + Suffix$");
    line("END FUNCTION");
    return out_.str();
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool chance(int oneIn) { return pick(oneIn) == 0; }
  template <std::size_t N>
  const char* any(const char* const (&list)[N]) {
    return list[pick(static_cast<int>(N))];
  }
  void line(const std::string& text) { out_ << text << "\n"; }

  std::string numberLiteral() {
    // Values a float holds exactly: C compares a float with a double
    // constant, and compilers warn when the constant is not a float's.
    static const char* const kLiterals[] = {"0", "1", "2", "7", "10", "2.5", ".5", "1E3",
                                            "2.5E+2", "3#", "2.5!", "7%", "70000&",
                                            "&H1F", "-1", "255"};
    return any(kLiterals);
  }

  std::string numericVariable() {
    // Q, R%, M&, U# and Q$, E$ are read, never assigned: 0 and "".
    static const char* const kNames[] = {"A", "B", "X", "N%", "K%", "L&", "D#", "LIMIT",
                                         "Q", "R%", "M&", "U#"};
    return any(kNames);
  }

  // In range: a constant subscript past an array's end is a compiler's
  // warning (and BASIC's run-time error).
  std::string subscript(int depth) {
    switch (pick(3)) {
      case 0: return std::to_string(pick(5));
      case 1: return any({"N%", "I%", "K% MOD 5", "R%"});
      default: return "ABS(" + numeric(depth + 1) + ") MOD 5";
    }
  }

  std::string call(int depth) {
    switch (pick(14)) {
      case 0: return "ABS(" + numeric(depth) + ")";
      case 1: return "SQR(ABS(" + numeric(depth) + "))";
      case 2: return "INT(" + numeric(depth) + ")";
      case 3: return "CINT(" + numeric(depth) + ")";
      case 4: return "SGN(" + numeric(depth) + ")";
      case 5: return "LEN(" + text(depth) + ")";
      case 6: return "ASC(" + text(depth) + ")";
      case 7: return "VAL(" + text(depth) + ")";
      case 8: return "MIN(" + numericVariable() + ", " + std::string(any({"A", "N%", "D#"})) + ")";
      case 9: return std::string("MAX(") + any({"B", "K%", "L&"}) + ", " + numericVariable() + ")";
      case 10: return "Twice%(" + std::string(any({"N%", "K% + 1", "7", "L&"})) + ")";
      case 11: return "Half#(" + numeric(depth) + ")";
      case 12: return std::string(chance(4) ? "Z(" : "V(") + subscript(depth) + ")";  // no DIM Z
      default: return "W%(" + subscript(depth) + ", " + subscript(depth) + ")";
    }
  }

  std::string numeric(int depth) {
    if (depth > 2) return chance(2) ? numberLiteral() : numericVariable();
    static const char* const kOperators[] = {" + ", " - ", " * ", " / ", " \\ ", " ^ ", " MOD "};
    switch (pick(7)) {
      case 0: return numberLiteral();
      case 1: return numericVariable();
      case 2: return call(depth + 1);
      case 3: return "-" + (chance(2) ? numericVariable() : call(depth + 1));
      case 4: return "(" + numeric(depth + 1) + ")";
      default: {
        std::string op = any(kOperators);
        // A divisor that is a constant 0 is a compiler's warning.
        bool divides = op == " \\ " || op == " MOD " || op == " / ";
        // A power of constants can overflow where the compiler sees it.
        if (op == " ^ ") return std::string(any({"A", "X", "N%", "2", "-B"})) + op +
                                any({"2", "3", "N%", "(A / 9)"});
        return numeric(depth + 1) + op +
               (divides ? std::string(any({"7", "N%", "K%", "(A + 2)"})) : numeric(depth + 1));
      }
    }
  }

  std::string stringLiteral() {
    static const char* const kLiterals[] = {"\"\"", "\"x\"", "\"a b\"", "\"C:\\DIR\\\"", "\"%d\"",
                                            "\"it's\"", "\"a;b,c\"", "\"OR\""};
    return any(kLiterals);
  }

  std::string text(int depth) {
    if (depth > 2) return chance(2) ? stringLiteral() : any({"A$", "B$", "S$", "PATH$", "E$"});
    switch (pick(11)) {
      case 0: return stringLiteral();
      case 1: return any({"A$", "B$", "S$", "PATH$", "Q$", "E$"});
      case 2: return "T$(" + subscript(depth) + ")";
      case 3: return text(depth + 1) + " + " + text(depth + 1);
      case 4: return "LEFT$(" + text(depth + 1) + ", " + numeric(depth + 1) + ")";
      case 5: return "RIGHT$(" + text(depth + 1) + ", " + numeric(depth + 1) + ")";
      case 6: return "MID$(" + text(depth + 1) + ", 1, " + numeric(depth + 1) + ")";
      case 7: return "CHR$(" + numeric(depth + 1) + ")";
      case 8: return "STR$(" + numeric(depth + 1) + ")";
      case 9: return "Tag$(" + text(depth + 1) + ")";
      default: return "SPACE$(" + numeric(depth + 1) + ")";
    }
  }

  // Two operands of one comparison that differ: compilers warn of a test
  // of a thing against itself, as of any test whose result they know.
  std::string comparison(bool strings, int depth) {
    static const char* const kRelations[] = {" = ", " <> ", " < ", " > ", " <= ", " >= "};
    std::string left = strings ? text(depth) : numeric(depth);
    std::string right = strings ? text(depth) : numeric(depth);
    if (right == left || right == "(" + left + ")" || left == "(" + right + ")")
      right = strings ? "\"zz\"" : left + " + 1";
    return left + any(kRelations) + right;
  }

  std::string condition(int depth) {
    switch (pick(5)) {
      case 0: return comparison(false, depth);
      case 1: return comparison(true, depth);
      case 2: return stringLiteral() + " = " + any({"A$", "B$"});
      case 3: return "NOT (" + condition(depth + 1) + ")";
      default:
        return "(" + condition(depth + 1) + ")" + any({" AND ", " OR "}) + "(" +
               condition(depth + 1) + ")";
    }
  }

  std::string printList() {
    std::string list;
    int items = 1 + pick(4);
    for (int i = 0; i < items; ++i) {
      if (i > 0) list += chance(3) ? ", " : "; ";
      switch (pick(4)) {
        case 0: list += text(1); break;
        case 1: list += comparison(false, 0); break;
        default: list += numeric(0); break;
      }
    }
    return list;
  }

  std::string simple(int depth) {
    switch (pick(15)) {
      case 0: {
        std::string target = any({"A", "X", "N%", "L&", "D#"});
        std::string value = numeric(depth);
        bool itself = value == target || value == "(" + target + ")";
        return target + " = " + (itself ? value + " + 1" : value);
      }
      case 1: return std::string(any({"A$", "S$"})) + " = " + text(depth);
      case 2: return "V(" + subscript(depth) + ") = " + numeric(depth);
      case 3: return "T$(" + subscript(depth) + ") = " + text(depth);
      case 4: return "PRINT " + printList();
      case 5: return "PRINT #1, " + printList();
      case 6: return "CALL Show(" + std::string(any({"A", "X", "V(1)", "B * 2"})) + ", " + any({"K%", "N%", "3", "-K%"}) + ", " +
                     any({"S$", "\"q\"", "PATH$"}) + ")";
      case 7:
        // A RETURN into a FOR block skips the block's start, where its limit
        // is set: compilers warn (a GOSUB inside a FOR is left out here).
        return depth == 0 ? "GOSUB " + std::string(any({"100", "200"})) : "A = A + 1";
      case 8: return "LOCATE " + numeric(depth) + ", 1";
      case 9: return "COLOR " + numeric(depth);
      case 10: return "B$ = " + text(depth) + " ' remark";
      case 11: return "W%(" + subscript(depth) + ", 1) = " + numeric(depth);
      case 12: return "D# = Half#(" + numeric(depth) + ")";
      case 13: return "S$ = Tag$(" + text(depth) + ")";
      default: return "REM " + stringLiteral();
    }
  }

  // A deliberate mistake: vorn may refuse it, or translate it into C that
  // compiles.
  std::string mistake() {
    switch (pick(10)) {
      case 0: return "X = (1 + " + numeric(1);
      case 1: return "PRINT \"open";
      case 2: return "A@ = 1";
      case 3: return "GOTO 999";
      case 4: return "DIM Z(N%)";
      case 5: return "PRINT A AND B";
      case 6: return "INPUT A B";
      case 7: return "CLOSE #5";
      case 8: return "PRINT " + numeric(0) + " " + numeric(0);
      default: return "Y = " + numeric(0) + " +";
    }
  }

  // One program in four holds one deliberate mistake.
  void statement(int depth) {
    if (mistakeLeft_ && chance(6)) {
      mistakeLeft_ = false;
      line(mistake());
      return;
    }
    switch (depth > 1 ? 0 : pick(9)) {
      case 0:
      case 1:
      case 2: line(simple(depth)); return;
      case 3:
        line("IF " + condition(0) + " THEN " + simple(depth) +
             (chance(2) ? " ELSE " + simple(depth) : ""));
        return;
      case 4:
        line("IF " + condition(0) + " THEN");
        statement(depth + 1);
        if (chance(2)) {
          line("ELSE");
          statement(depth + 1);
        }
        line("END IF");
        return;
      case 5: {
        std::string v = any({"I%", "J", "K%"});
        line("FOR " + v + " = " + any({"1", "N%", "-K%", "Twice%(N%)"}) + " TO " +
             any({"10", "LIMIT", "N% + 3", "A * 2"}) +
             (chance(3) ? " STEP " + std::string(any({"2", "-1", ".5"})) : ""));
        statement(depth + 1);
        line("NEXT " + v);
        return;
      }
      case 6:
        line("WHILE " + condition(1) + " AND K% < 100");
        line("K% = K% + 1");
        statement(depth + 1);
        line("WEND");
        return;
      case 7:
        line("SELECT CASE " + numeric(1));
        line("CASE 1, 3 TO 5");
        statement(depth + 1);
        line("CASE ELSE");
        statement(depth + 1);
        line("END SELECT");
        return;
      default: {
        std::string label = std::to_string(300 + labels_++);
        line("GOTO " + label);
        statement(depth + 1);
        line(label + " " + simple(depth));
        return;
      }
    }
  }

  std::mt19937 rng_;
  std::ostringstream out_;
  int labels_ = 0;
  bool mistakeLeft_ = false;
};

TEST(RandomPrograms, WhatIsTranslatedCompiles) {
  TempDir dir;
  std::vector<std::string> translated;
  int stopped = 0;
  std::string firstStop;
  for (int i = 0; i < kPrograms; ++i) {
    std::string name = "p" + std::to_string(i);
    std::string source = Generator(kFirstSeed + i).program();
    writeFile(name + ".bas", source);
    if (kKeepDir) writeFile(std::string(kKeepDir) + "/s" + std::to_string(kFirstSeed + i) + ".bas", source);
    RunResult r = runVornCaptured({name});
    if (r.status == 0) {
      translated.push_back(name);
    } else {
      if (++stopped == 1) firstStop = r.out + r.err;
      EXPECT_EQ(r.status, 1) << "seed " << kFirstSeed + i << ":\n" << source << r.out << r.err;
    }
  }
  // Both compilers, four programs at a time; a program's diagnostics land
  // beside it. gcc compiles to an object: some of its warnings (bounded
  // writes, -Wformat-overflow) come from passes that a syntax check skips.
  std::string list;
  for (const std::string& name : translated) list += name + "\n";
  writeFile("list.txt", list);
  std::string check = std::string("gcc -c -o $0.o ") + kStrictFlags + " $0.c >$0.gcc 2>&1; clang-19 -fsyntax-only " +
                      kStrictFlags + " $0.c >$0.clang 2>&1; true";
  CommandResult run = runCommand("xargs -P 4 -n 1 sh -c '" + check + "' <list.txt", "", true);
  ASSERT_EQ(run.status, 0) << run.output;
  int failures = 0;
  for (const std::string& name : translated) {
    std::string said = readFile(name + ".gcc") + readFile(name + ".clang");
    if (said.empty()) continue;
    if (++failures > 5) break;  // the first few tell the story
    ADD_FAILURE() << name << ".bas (seed " << kFirstSeed + std::stoi(name.substr(1))
                  << ") translated, but its C does not compile quietly:\n"
                  << said << "\n--- BASIC ---\n" << readFile(name + ".bas");
  }
  // Most programs have no mistake: most must translate.
  EXPECT_GT(translated.size(), static_cast<std::size_t>(kPrograms / 2))
      << stopped << " stopped, the first with:\n" << firstStop;
}

}  // namespace
}  // namespace vorn::test
