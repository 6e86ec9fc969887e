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

const char kErrorFramesText[] = R"C(
/* ON ERROR in a program with procedures (qb__onerror_f): an error inside
   one leaves the procedure's frame where it is. The main program runs
   once more, nested above it, only for its handler; RESUME then jumps
   back into the innermost frame, e__top, and RESUME label leaves the
   calls for the main program. */
struct e__fr *e__top = NULL;
int qb__nest = 0, qb__rs = 0, qb__to = 0;
static int e__argc = 0;
static char **e__argv = NULL;

/* At the main program's start: whether it runs nested, for a handler;
   the first run keeps its arguments for those (COMMAND$). */
extern int qb__nested(int n__arg, char *argv[])
{
 if (!qb__nest) {
  e__argc = n__arg;
  e__argv = argv;
 }
 return qb__nest;
}

static void qb__trapped_f(int code, int line)
{
 if (e__top == NULL || qb__inerr) {
  qb__trapped(code, line);
  return;
 }
 qb__err = code;
 qb__errline = line != 0 ? line : -1;
 qb__ERL = qb__erl;
 qb__esi = qb__si;
 qb__inerr = 1;
 qb__nest = 1;
 exit(main(e__argc, e__argv));
}

extern void qb__onerror_f(int on)
{
 qb__onerror(on);
 if (on) qb__on_error = qb__trapped_f;
}

/* RESUME NEXT (next = 1) and RESUME of an error inside a procedure. */
extern void qb__back(int next)
{
 qb__nest = 0;
 qb__si = qb__esi;
 qb__rs = next;
 longjmp(e__top->jb, 1);
}

/* RESUME label of an error inside a procedure: the calls end, the main
   program goes on at the label of number k. */
extern void qb__unwind(int k)
{
 qb__nest = 0;
 e__top = NULL;
 qb__to = k;
 longjmp(qb__jb, 1);
}
)C";

}  // namespace vorn
