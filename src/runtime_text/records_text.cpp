// C text of RANDOM and BINARY files: OPEN creates a missing file, GET and
// PUT move to a record (RANDOM: record number times the record length) or
// a byte position (BINARY: length 1) and read or write the variable's
// bytes; a RANDOM record is padded to its length. A C record can be
// longer than BASIC's (alignment), so a record slot is at least as long as
// the variable read or written. SEEK, LOC and EOF look the file's kind
// up by its number.
#include "runtime_text/library_texts.h"

namespace vorn {

const char kRecordsText[] = R"C(
long qb__reclen[256];

extern FILE *qb__openrw(const char *name_S)
{
 FILE *f = fopen(name_S, "r+b");

 return f != NULL ? f : fopen(name_S, "w+b");
}

/* To the start of record pos (from 1), or where the last record ended. */
static void qb__seekrec(FILE *f, long reclen, double pos)
{
 if (f == NULL) qb__error(52, 0);
 if (pos < 0) { fseek(f, 0L, SEEK_CUR); return; }
 if (pos < 1) qb__error(63, 0);
 if (fseek(f, ((long) pos - 1) * reclen, SEEK_SET) != 0) qb__error(63, 0);
}

extern void qb__put(FILE *f, long reclen, double pos, const void *v, size_t n)
{
 size_t k;

 if (reclen > 1 && (long) n > reclen) reclen = (long) n;
 qb__seekrec(f, reclen, pos);
 if (fwrite(v, 1, n, f) != n) qb__error(61, 0);
 for (k = n; reclen > 1 && (long) k < reclen; k++) fputc(0, f);
 fflush(f);
}

extern void qb__get(FILE *f, long reclen, double pos, void *v, size_t n)
{
 size_t got;

 if (reclen > 1 && (long) n > reclen) reclen = (long) n;
 qb__seekrec(f, reclen, pos);
 got = fread(v, 1, n, f);
 /* A short record leaves the end-of-file mark for EOF. */
 if (got < n) memset((char *) v + got, 0, n - got);
 else if (reclen > 1 && (long) n < reclen) fseek(f, reclen - (long) n, SEEK_CUR);
}

/* A string: RANDOM writes its text padded to the record, BINARY its text;
   GET reads a record (RANDOM) or as many bytes as the string holds. */
extern void qb__put_s(FILE *f, long reclen, double pos, const char *s_S)
{
 qb__put(f, reclen, pos, s_S, strlen(s_S));
}

extern void qb__get_s(FILE *f, long reclen, double pos, char *s_S)
{
 size_t n = reclen > 1 ? (size_t) reclen : strlen(s_S);

 if (n > LMAX-1) n = LMAX-1;
 qb__get(f, reclen > 1 ? (long) n : 1, pos, s_S, n);
 s_S[n] = '\0';
}

/* SEEK, LOC and EOF by file number n: its record length tells RANDOM
   (records), BINARY (1: bytes) and sequential files (0) apart. */
extern void qb__seek(FILE *f, int n, double pos, int line)
{
 long reclen = qb__reclen[n] > 0 ? qb__reclen[n] : 1;

 if (f == NULL) qb__error(52, line);
 if (pos < 1 || pos > 2147483647.0) qb__error(63, line);
 if (fseek(f, ((long) pos - 1) * reclen, SEEK_SET) != 0) qb__error(63, line);
}

extern long SEEK_F(FILE *f, int n)
{
 if (f == NULL) qb__error(52, 0);
 return ftell(f) / (qb__reclen[n] > 0 ? qb__reclen[n] : 1) + 1;
}

extern long LOC_F(FILE *f, int n)
{
 if (f == NULL) qb__error(52, 0);
 return ftell(f) / (qb__reclen[n] > 0 ? qb__reclen[n] : 128);
}

/* RANDOM and BINARY files are at their end when the last GET came short. */
extern int qb__eof(FILE *f, int n)
{
 int c;

 if (f == NULL) qb__error(52, 0);
 if (qb__reclen[n] > 0) return feof(f) != 0;
 c = fgetc(f);
 ungetc(c, f);
 return c == EOF;
}

extern long LOF_F(FILE *f)
{
 long here, end;

 if (f == NULL) qb__error(52, 0);
 here = ftell(f);
 fseek(f, 0L, SEEK_END);
 end = ftell(f);
 fseek(f, here, SEEK_SET);
 return end;
}
)C";

}  // namespace vorn
