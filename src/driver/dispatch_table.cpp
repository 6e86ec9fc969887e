// One row per statement family, in the order they are tried. The order
// decides between overlapping prefixes: "PRINT #" before "PRINT", "INPUT #"
// before "INPUT"; the END row compares the whole statement, so "END IF"
// and "END SUB" are not END; and a statement that begins with a keyword
// reaches that keyword's translator before the assignment row.
#include "driver/dispatch_table.h"

#include <array>
#include <cstdint>

#include "core/basic_string.h"
#include "core/messages.h"
#include "driver/loop.h"
#include "stmt/stmt.h"

namespace vorn {

#define ALWAYS {}

namespace {

// Constant data: the table and its index cost nothing at start-up.
constexpr DispatchRow kTable[] = {
      {{"REM"}, translateRemark},
      {ALWAYS, translateEnd},
      {ALWAYS, translateTypeBlock},
      {{"SUB ", "FUNCTION "}, translateSubHeader},
      // "Name:" before any keyword row can take a label that begins with one
      {ALWAYS, translateAlphaLabel},
      // "Plot X, Y": a SUB of the program called without CALL
      {ALWAYS, translateImpliedCall},
      {{"SHARED"}, translateShared},
      {{"STATIC "}, translateStatic},
      {{"DECLARE"}, translateDeclare},
      {{"CONST"}, translateConst},
      {{"DIM "}, translateDim},
      {{"DEFINT ", "DEFLNG ", "DEFSNG "}, translateDefType},
      {{"DEFDBL ", "DEFSTR "}, translateDefType},
      {{"COMMON "}, translateCommon},
      {{"DATA"}, translateData},
      {{"REDIM "}, translateRedim},
      {{"ERASE "}, translateErase},
      {{"OPTION BASE "}, translateOptionBase},
      {{"READ "}, translateRead},
      {{"RESTORE"}, translateRestore},
      {{"IF "}, translateIf},
      {{"ELSE"}, translateElse},
      {{"END IF"}, translateEndIf},
      // SELECT CASE (before the assignment row: "CASE IS = 1" holds an =)
      {{"SELECT CASE"}, translateSelect},
      {{"CASE "}, translateCase},
      {{"END SELECT"}, translateEndSelect},
      {{"DO WHILE", "WHILE", "DO UNTIL"}, translateWhile},
      {{"WEND"}, translateWend},
      // DO / LOOP in all their forms, EXIT DO and EXIT FOR
      {{"DO"}, translateDo},
      {{"LOOP"}, translateLoop},
      {{"EXIT DO", "EXIT FOR"}, translateExitLoop},
      {{"PRINT #"}, translatePrintFile},
      {{"LINE INPUT #"}, translateLineInputFile},
      {{"LINE INPUT"}, translateLineInput},
      // QuickBASIC's graphics screens (PSET ... PUT, CLS, COLOR, LOCATE);
      // nothing in a program without one.
      {ALWAYS, translateQbGraphics},
      {{"PRINT USING"}, translatePrintUsing},
      {{"PRINT", "EPRINT"}, translatePrint},
      {{"LOCATE "}, translateLocate},
      {{"COLOR"}, translateColor},
      {{"CLS"}, translateCls},
      {{"VIEW PRINT"}, translateViewPrint},
      {{"INPUT #"}, translateInputFile},
      {{"INPUT"}, translateInput},
      {ALWAYS, translateLineLabel},
      {{"GOTO "}, translateGoto},
      {{"ON ERROR"}, translateOnError},
      {{"ON "}, translateOnJump},
      {{"CALL"}, translateCall},
      {{"LET"}, translateLet},
      {{"FOR "}, translateFor},
      {{"NEXT"}, translateNext},
      {{"OPEN"}, translateOpen},
      {{"CLOSE"}, translateClose},
      {{"GOSUB "}, translateGosub},
      {{"RETURN"}, translateReturn},
      {{"RANDOMIZE"}, translateRandomize},
      {{"PAUSE "}, translatePause},
      {{"SHELL"}, translateShell},
      {{"MID$("}, translateMidAssign},
      {{"LSET ", "RSET "}, translateJustify},
      {{"DATE$(0) =", "TIME$(0) ="}, translateClockSet},
      {{"WRITE #"}, translateWriteFile},
      {{"WRITE"}, translateWrite},
      // hardware statements that mean nothing on Unix
      {{"OUT ", "POKE ", "DEF SEG"}, translateMachine},
      {{"PLAY ", "SOUND ", "WIDTH"}, translateMachine},
      {{"KEY ", "KEY("}, translateMachine},
      {{"WAIT "}, translateWaitPort},
      {{"SLEEP"}, translateSleep},
      {{"RESUME"}, translateResume},
      {{"KILL ", "MKDIR ", "RMDIR "}, translateFileSystem},
      {{"CHDIR "}, translateFileSystem},
      {{"NAME "}, translateName},
      {{"GET #", "PUT #"}, translateRecordIo},
      {{"SEEK "}, translateSeek},
      {{"ERROR "}, translateError},
      {{"BEEP"}, translateBeep},
      {{"DEF "}, translateDefFn},
      // SWAP and STOP (SYSTEM is taken with END)
      {{"SWAP "}, translateSwap},
      {{"STOP"}, translateStop},
      {ALWAYS, translateAssignment},
      {{"END SUB", "END FUNCTION"}, translateEndSub},
      {{"EXIT SUB"}, translateExitSub},
      {{"EXIT FUNCTION"}, translateExitFunction},
      {{"END DEF"}, translateEndDef},
      {{"EXIT DEF"}, translateExitDef},
      {{"LINE ("}, translateLine},
      {{"MARKER "}, translateMarker},
      {{"PLINE "}, translatePline},
      {{"PMARKER "}, translatePmarker},
      {{"PSET "}, translatePset},
      {{"XUPDATE"}, translateXupdate},
      {{"XCLS"}, translateXcls},
      {{"XSELWI", "XCLOSE", "XCURSOR"}, translateWindowSelect},
      {{"PALETTE "}, translatePalette},
      {{"GETCOL "}, translateGetcol},
      {{"SCREEN ", "XWINDOW "}, translateScreen},
      {{"SET "}, translateSet},
      {{"SAVEGIF "}, translateSavegif},
      {{"LOADGIF "}, translateLoadgif},
      {{"GIFINFO "}, translateGifinfo},
      {{"XTEXT "}, translateXtext},
      {{"FAREA "}, translateFarea},
      {{"CIRCLE "}, translateCircle},
      {{"GCGET "}, translateGcget},
      {{"XPOINTER "}, translateXpointer},
      {{"XTITLE "}, translateXtitle},
      {{"XREQST "}, translateXreqst},
      {{"XCLIP "}, translateXclip},
      {{"XNOCLI "}, translateXnocli},
      {{"XWARP "}, translateXwarp},
      {{"GET ", "XGETGE "}, translateGet},
      {{"PUT ", "XANIM "}, translatePut},
      {ALWAYS, cannotTranslate},
};

constexpr std::size_t kRowCount = std::size(kTable);
// Row indexes are kept in bytes.
static_assert(kRowCount <= 256);

constexpr bool takesFirst(const DispatchRow& row, unsigned char first) {
  if (row.prefixes[0].empty()) return true;
  for (const std::string_view& p : row.prefixes)
    if (!p.empty() && static_cast<unsigned char>(p[0]) == first) return true;
  return false;
}

constexpr std::size_t kIndexSize = [] {
  std::size_t n = 0;
  for (int c = 0; c < 256; ++c)
    for (const DispatchRow& row : kTable) n += takesFirst(row, static_cast<unsigned char>(c));
  return n;
}();

// The choice of `row` for statements beginning with `first`.
constexpr RowChoice choiceFor(const DispatchRow& row, std::size_t index, unsigned char first) {
  RowChoice choice{static_cast<std::uint8_t>(index), row.prefixes[0].empty(), {}};
  int seconds = 0;
  for (const std::string_view& p : row.prefixes) {
    if (p.empty() || static_cast<unsigned char>(p[0]) != first) continue;
    if (p.size() < 2) choice.anySecond = true;
    else choice.second[seconds++] = p[1];
  }
  for (int i = seconds; i < 3 && seconds > 0; ++i) choice.second[i] = choice.second[0];
  return choice;
}

// For each first character c, choices[start[c], start[c + 1]) are the rows
// that can take a statement beginning with it, in table order.
struct FirstCharIndex {
  std::array<std::uint16_t, 257> start{};
  std::array<RowChoice, kIndexSize> choices{};
};

constexpr FirstCharIndex kByFirst = [] {
  FirstCharIndex index;
  std::size_t n = 0;
  for (int c = 0; c < 256; ++c) {
    index.start[c] = static_cast<std::uint16_t>(n);
    for (std::size_t i = 0; i < kRowCount; ++i)
      if (takesFirst(kTable[i], static_cast<unsigned char>(c)))
        index.choices[n++] = choiceFor(kTable[i], i, static_cast<unsigned char>(c));
  }
  index.start[256] = static_cast<std::uint16_t>(n);
  return index;
}();

}  // namespace

std::span<const DispatchRow> dispatchTable() { return kTable; }

std::span<const RowChoice> dispatchRowsFor(unsigned char first) {
  return {kByFirst.choices.data() + kByFirst.start[first],
          kByFirst.choices.data() + kByFirst.start[first + 1]};
}

}  // namespace vorn
