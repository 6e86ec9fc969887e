// The one routine every run-time error of the generated program goes
// through: QuickBASIC's message for the code, " in line N" when the line
// is known, on standard error, and status 1.
#include "runtime_text/library_texts.h"

namespace vorn {

const char kQbErrorText[] = R"C(
extern void qb__error(int code, int line)
{
 static const struct { int code; const char *text; } m[] = {
  {1,"NEXT without FOR"}, {2,"Syntax error"}, {3,"RETURN without GOSUB"},
  {4,"Out of DATA"}, {5,"Illegal function call"}, {6,"Overflow"},
  {7,"Out of memory"}, {8,"Label not defined"}, {9,"Subscript out of range"},
  {10,"Duplicate definition"}, {11,"Division by zero"},
  {12,"Illegal in direct mode"}, {13,"Type mismatch"},
  {14,"Out of string space"}, {16,"String formula too complex"},
  {17,"Cannot continue"}, {18,"Function not defined"}, {19,"No RESUME"},
  {20,"RESUME without error"}, {24,"Device timeout"}, {25,"Device fault"},
  {26,"FOR without NEXT"}, {27,"Out of paper"}, {29,"WHILE without WEND"},
  {30,"WEND without WHILE"}, {33,"Duplicate label"},
  {35,"Subprogram not defined"}, {37,"Argument-count mismatch"},
  {38,"Array not defined"}, {39,"CASE ELSE expected"},
  {40,"Variable required"}, {50,"FIELD overflow"}, {51,"Internal error"},
  {52,"Bad file name or number"}, {53,"File not found"},
  {54,"Bad file mode"}, {55,"File already open"},
  {56,"FIELD statement active"}, {57,"Device I/O error"},
  {58,"File already exists"}, {59,"Bad record length"}, {61,"Disk full"},
  {62,"Input past end of file"}, {63,"Bad record number"},
  {64,"Bad file name"}, {67,"Too many files"}, {68,"Device unavailable"},
  {69,"Communication-buffer overflow"}, {70,"Permission denied"},
  {71,"Disk not ready"}, {72,"Disk-media error"},
  {73,"Advanced feature unavailable"}, {74,"Rename across disks"},
  {75,"Path/File access error"}, {76,"Path not found"} };
 const char *text = "Unprintable error";
 unsigned i;

 for (i = 0; i < sizeof m / sizeof m[0]; i++)
  if (m[i].code == code) text = m[i].text;
 fflush(stdout);
 if (line > 0) fprintf(stderr, "%s in line %d\n", text, line);
 else fprintf(stderr, "%s\n", text);
 exit(1);
}
)C";

}  // namespace vorn
