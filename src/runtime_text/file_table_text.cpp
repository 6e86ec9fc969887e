// C text of the table of open files, for file numbers that the program
// computes: entry n is the stream of file number n (NULL when closed).
// Numbers are rounded and must lie in 1..255; a statement on a number that
// is not open is the bad-file-number error, an OPEN of one that is open
// the file-already-open error.
#include "runtime_text/library_texts.h"

namespace vorn {

const char kFileTableText[] = R"C(
FILE *qb__fp[256];

static int qb__fnum(double n, int line)
{
 if (!(n >= 0.5 && n < 255.5)) qb__error(52, line);
 return (int) (n + 0.5);
}

extern int qb__fno(double n, int line)
{
 int i = qb__fnum(n, line);

 if (qb__fp[i] == NULL) qb__error(52, line);
 return i;
}

extern FILE *qb__file(double n, int line)
{
 return qb__fp[qb__fno(n, line)];
}

extern int qb__fnew(double n, int line)
{
 int i = qb__fnum(n, line);

 if (qb__fp[i] != NULL) qb__error(55, line);
 return i;
}

/* The lowest number that is not open. */
extern int FREEFILE(void)
{
 int i;

 for (i = 1; i < 256; i++)
  if (qb__fp[i] == NULL) return i;
 qb__error(67, 0);
 return 0;
}

/* Closing a number that is not open does nothing. */
extern void qb__close(double n, int line)
{
 int i = qb__fnum(n, line);

 if (qb__fp[i] != NULL) { fclose(qb__fp[i]); qb__fp[i] = NULL; }
}

extern void qb__closeall(void)
{
 int i;

 for (i = 1; i < 256; i++)
  if (qb__fp[i] != NULL) { fclose(qb__fp[i]); qb__fp[i] = NULL; }
}
)C";

}  // namespace vorn
