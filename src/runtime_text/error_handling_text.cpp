// C text of ON ERROR: while a handler is active, qb__error hands the error
// to qb__trapped, which keeps its number, line and statement and jumps
// back into the main program, to the setjmp of the ON ERROR statement,
// which goes on at the handler's label. RESUME finds the statement again
// by its number qb__esi.
#include "runtime_text/library_texts.h"

namespace vorn {

const char kOnErrorText[] = R"C(
jmp_buf qb__jb;
int qb__inerr = 0, qb__err = 0, qb__esi = 0, qb__si = 0, qb__erl = 0, qb__ERL = 0;
int qb__handler = 0;
static int qb__errline = -1;

static void qb__trapped(int code, int line)
{
 if (qb__inerr) return;
 qb__err = code;
 qb__errline = line != 0 ? line : -1;
 qb__ERL = qb__erl;
 qb__esi = qb__si;
 qb__inerr = 1;
 longjmp(qb__jb, 1);
}

/* ON ERROR GOTO label (on = 1) and ON ERROR GOTO 0; the latter inside a
   handler stops the program with the error being handled. */
extern void qb__onerror(int on)
{
 qb__on_error = on ? qb__trapped : NULL;
 if (!on && qb__inerr) {
  qb__inerr = 0;
  qb__error(qb__err, qb__errline);
 }
}

extern int ERR(void)
{
 return qb__err;
}

extern int ERL(void)
{
 return qb__ERL;
}
)C";

}  // namespace vorn
