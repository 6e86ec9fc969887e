// The statement translators, one function per row of the dispatch table.
// Each is called with `handled` clear and the statement in t.stmt; it
// returns with `handled` clear when the statement is not its own, otherwise
// writes whole lines (indent + C text, sourceComment on the main line) and
// sets `handled`.
#pragma once

#include <string>

namespace vorn {

struct Translator;

// SUB and FUNCTION definitions and calls.
void translateSubHeader(Translator& t);
void translateShared(Translator& t);
void translateStatic(Translator& t);
void translateDeclare(Translator& t);
void translateCall(Translator& t);
void translateImpliedCall(Translator& t);
void translateEndSub(Translator& t);
void translateExitSub(Translator& t);
void translateExitFunction(Translator& t);
// The C name that holds the current FUNCTION's result, when it has one.
std::string functionResultName(const Translator& t);
// The C expression that copies a string FUNCTION's result into a slot of
// the ring of FUNCTION results and gives the slot.
std::string functionResultSlot(Translator& t, const std::string& value);

// CONST and DIM.
void translateConst(Translator& t);
void translateDim(Translator& t);

// DEFtype, COMMON and TYPE ... END TYPE.
void translateDefType(Translator& t);
void translateCommon(Translator& t);
void translateTypeBlock(Translator& t);

// Arrays as wholes: DIM of a descriptor array, REDIM, ERASE, OPTION BASE.
void dimensionDescriptor(Translator& t, const std::string& item, bool redim);
void translateRedim(Translator& t);
void translateErase(Translator& t);
void translateOptionBase(Translator& t);

// Stops the run where a statement uses a whole record where none can stand,
// or a field its TYPE lacks.
void checkRecordUse(Translator& t);
// 'PRINT Norm(P)' -> 'PRINT Norm(&P)': a FUNCTION reaches the caller's
// record, as a SUB does.
void addressRecordArguments(Translator& t);

// DATA, READ, RESTORE.
void translateData(Translator& t);
void translateRead(Translator& t);
void translateRestore(Translator& t);
// A DATA item as a C string literal.
std::string dataLiteral(const std::string& item);

// Control flow.
void translateIf(Translator& t);
void translateElse(Translator& t);
void translateEndIf(Translator& t);
void translateWhile(Translator& t);
void translateWend(Translator& t);
void translateDo(Translator& t);
void translateLoop(Translator& t);
void translateExitLoop(Translator& t);
void translateFor(Translator& t);
void translateNext(Translator& t);
void translateGoto(Translator& t);
void translateOnJump(Translator& t);
void translateGosub(Translator& t);
void translateReturn(Translator& t);

// SELECT CASE.
void translateSelect(Translator& t);
void translateCase(Translator& t);
void translateEndSelect(Translator& t);

// One-line statements of the language.
void translateSwap(Translator& t);
void translateStop(Translator& t);

// DEF FN.
void translateDefFn(Translator& t);
void openDefFnBlock(Translator& t);
void translateExitDef(Translator& t);
void translateEndDef(Translator& t);
// Stops the run on `what` (GOSUB, RETURN) inside a DEF FN of several lines.
void refuseInDefFn(Translator& t, const std::string& what);

// Assignment.
void translateLet(Translator& t);
void translateAssignment(Translator& t);

// Console.
void translatePrint(Translator& t);
void translatePrintUsing(Translator& t);
void translateWrite(Translator& t);
void translateLocate(Translator& t);
void translateColor(Translator& t);
void translateCls(Translator& t);
// VIEW PRINT [top TO bottom]: the rows as C ints, "-1" both when not given.
struct ViewPrintRows {
  std::string top, bottom;
};
ViewPrintRows viewPrintRows(Translator& t);
void translateViewPrint(Translator& t);
void translateInput(Translator& t);
void translateLineInput(Translator& t);
void translateSleep(Translator& t);

// String statements.
void translateMidAssign(Translator& t);
void translateJustify(Translator& t);

// Machine statements that mean nothing on Unix, and BEEP.
void translateMachine(Translator& t);
void translateWaitPort(Translator& t);
void translateBeep(Translator& t);

// Error handling.
void translateOnError(Translator& t);
void translateResume(Translator& t);
void translateError(Translator& t);

// Files.
void translatePrintFile(Translator& t);
void translateWriteFile(Translator& t);
void translateLineInputFile(Translator& t);
void translateInputFile(Translator& t);
void translateOpen(Translator& t);
void translateClose(Translator& t);
void translateFileSystem(Translator& t);
void translateName(Translator& t);
void translateRecordIo(Translator& t);
void translateSeek(Translator& t);
void translateClockSet(Translator& t);

// System.
void translateRandomize(Translator& t);
void translatePause(Translator& t);
void translateShell(Translator& t);

// Graphics drawing.
void translateLine(Translator& t);
// QuickBASIC's graphics statements, in a program that opens one of its screens.
void translateQbGraphics(Translator& t);
void translateMarker(Translator& t);
void translatePline(Translator& t);
void translatePmarker(Translator& t);
void translatePset(Translator& t);
void translateXupdate(Translator& t);
void translateXcls(Translator& t);
void translateXtext(Translator& t);
void translateFarea(Translator& t);
void translateCircle(Translator& t);

// Graphics windows, attributes, images and pointer input.
void translateWindowSelect(Translator& t);
void translatePalette(Translator& t);
void translateGetcol(Translator& t);
void translateScreen(Translator& t);
void translateSet(Translator& t);
void translateSavegif(Translator& t);
void translateLoadgif(Translator& t);
void translateGifinfo(Translator& t);
void translateGcget(Translator& t);
void translateXpointer(Translator& t);
void translateXtitle(Translator& t);
void translateXreqst(Translator& t);
void translateXclip(Translator& t);
void translateXnocli(Translator& t);
void translateXwarp(Translator& t);
void translateGet(Translator& t);
void translatePut(Translator& t);
// "target = XWINDOW ...": writes target + "=" + the window-opening call.
void translateWindowAssignment(Translator& t, const std::string& target,
                               const std::string& rightSide);

}  // namespace vorn
