// C texts of keyboard and system routines: INPUT$ reads characters
// without echo, ENVIRON$ reads the environment.
#include "runtime_text/library_texts.h"

namespace vorn {

// INPUT$(n): n characters as typed, Enter as CHR$(13); a terminal is set
// to deliver keys at once and without echo while it waits.
const char kInputCharsText[] = R"C(
extern char *INPUT_S(int n)
{
 struct termios old, raw;
 int tty = isatty(0), c, i;

 if (++j__S == W__SLOTS) j__S=0;
 if (n < 1) qb__error(5, 0);
 if (n > LMAX-1) qb__error(14, 0);
 fflush(stdout);
 if (tty && tcgetattr(0, &old) == 0) {
  raw = old;
  raw.c_lflag &= ~(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(0, TCSANOW, &raw);
 } else tty = 0;
 for (i = 0; i < n; i++) {
  if ((c = getchar()) == EOF) {
   if (tty) tcsetattr(0, TCSANOW, &old);
   qb__error(62, 0);
  }
  w__S[j__S][i] = c == '\n' ? 13 : c;
 }
 w__S[j__S][n] = '\0';
 if (tty) tcsetattr(0, TCSANOW, &old);
 return w__S[j__S];
}

/* INPUT$(n, #f): n bytes of an open file. */
extern char *INPUT_F_S(int n, FILE *f)
{
 size_t got;

 if (++j__S == W__SLOTS) j__S=0;
 if (n < 1) qb__error(5, 0);
 if (n > LMAX-1) qb__error(14, 0);
 if (f == NULL) qb__error(52, 0);
 got = fread(w__S[j__S], 1, (size_t) n, f);
 if (got < (size_t) n) qb__error(62, 0);
 w__S[j__S][n] = '\0';
 return w__S[j__S];
}
)C";

// ENVIRON$("NAME") is the value or ""; ENVIRON$(n) the n-th entry.
const char kEnvironText[] = R"C(
extern char *ENVIRON_S(char *name_S)
{
 const char *v = getenv(name_S);

 if (++j__S == W__SLOTS) j__S=0;
 strncpy(w__S[j__S], v == NULL ? "" : v, LMAX-1);
 w__S[j__S][LMAX-1] = '\0';
 return w__S[j__S];
}

extern char **environ;

extern char *ENVIRON_N_S(int n)
{
 int i;

 if (++j__S == W__SLOTS) j__S=0;
 if (n < 1) qb__error(5, 0);
 w__S[j__S][0] = '\0';
 for (i = 1; environ[i-1] != NULL; i++)
  if (i == n) {
   strncpy(w__S[j__S], environ[i-1], LMAX-1);
   w__S[j__S][LMAX-1] = '\0';
   break;
  }
 return w__S[j__S];
}
)C";

}  // namespace vorn
