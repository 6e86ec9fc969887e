// Table helpers of the graphics translator tests: a statement and the
// lines it must write, or the way it must stop the run.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages.h"
#include "stmt/stmt.h"
#include "support/support.h"

namespace vorn::test {

using StatementTranslator = void (*)(Translator&);

// Lines at the main program's level: one blank of indent each.
inline std::string body(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += " " + line + "\n";
  return text;
}

struct Translation {
  StatementTranslator translator;
  std::string stmt;
  std::vector<std::string> lines;  // without indent
};

inline void expectTranslations(const std::vector<Translation>& cases, bool windowUpdate = true) {
  for (const Translation& c : cases) {
    TestTranslator tt;
    tt.t.opt.windowUpdate = windowUpdate;
    EXPECT_EQ(tt.statement(c.translator, c.stmt), body(c.lines)) << c.stmt;
    EXPECT_TRUE(tt.t.handled) << c.stmt;
  }
}

// A statement that is not the translator's own: nothing written, not handled.
inline void expectNotHandled(StatementTranslator translator, const std::string& stmt) {
  TestTranslator tt;
  std::string written = tt.statement(translator, stmt);
  EXPECT_FALSE(tt.t.handled) << stmt;
  EXPECT_EQ(tt.messages(), "") << stmt;
  (void)written;
}

struct Stop {
  int status = -1;
  std::string out;  // messages
};

// Runs a statement that must end the run, as line 40 of a program.
inline Stop stopOf(StatementTranslator translator, const std::string& stmt,
                   const std::string& line = "") {
  TestTranslator tt;
  tt.t.lineNumber = 40;
  tt.t.line = line.empty() ? stmt : line;
  try {
    tt.statement(translator, stmt);
    ADD_FAILURE() << "no stop: " << stmt;
  } catch (const FatalExit& e) {
    return {e.status, tt.messages()};
  }
  return {};
}

inline std::string finalErrorText(const std::string& stmt) {
  return "ERROR in line 40: " + stmt + "\n'" + stmt +
         "' cannot be translated ! See \"What vorn translates\" in the README.\n";
}

}  // namespace vorn::test
