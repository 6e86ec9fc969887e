// One row per statement family, in the order they are tried. The order
// decides between overlapping prefixes: "PRINT #" before "PRINT", "INPUT #"
// before "INPUT"; the END row compares the whole statement, so "END IF"
// and "END SUB" are not END; and a statement that begins with a keyword
// reaches that keyword's translator before the assignment row.
#include "driver/dispatch_table.h"

#include <array>

#include "core/basic_string.h"
#include "core/messages.h"
#include "driver/loop.h"
#include "stmt/stmt.h"

namespace vorn {

#define ALWAYS {}

const std::vector<DispatchRow>& dispatchTable() {
  static const std::vector<DispatchRow> table = {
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
  return table;
}

// Each row goes to the lists of its prefixes' first characters, or to
// every list when it takes every statement; rows are visited in table
// order, so each list keeps it.
const std::array<std::vector<std::size_t>, 256>& dispatchRowsByFirst() {
  static const auto byFirst = [] {
    const std::vector<DispatchRow>& table = dispatchTable();
    std::array<std::vector<std::size_t>, 256> rows;
    for (std::size_t i = 0; i < table.size(); ++i) {
      std::array<bool, 256> starts{};
      bool always = table[i].prefixes[0].empty();
      for (std::string_view p : table[i].prefixes)
        if (!p.empty()) starts[static_cast<unsigned char>(p[0])] = true;
      for (std::size_t c = 0; c < rows.size(); ++c)
        if (always || starts[c]) rows[c].push_back(i);
    }
    return rows;
  }();
  return byFirst;
}

}  // namespace vorn
