// C texts of the string library. Results are built in the string ring and
// never exceed LMAX - 1 characters: a result that would is error 14. A NUL
// byte ends a string, so CHR$(0) inside a text cuts it there.
#include "runtime_text/library_texts.h"

namespace vorn {

// Only a-z and A-Z change; codes from 128 on stay.
const char kUcaseText[] = R"C(
extern char *UCASE_S(char *a_S)
{
 int i;

 if (++j__S == W__SLOTS) j__S=0;
 for (i = 0; a_S[i] != '\0' && i < LMAX-1; i++)
  w__S[j__S][i] = (a_S[i] >= 'a' && a_S[i] <= 'z') ? a_S[i] - 'a' + 'A' : a_S[i];
 w__S[j__S][i] = '\0';
 return w__S[j__S];
}
)C";

const char kLcaseText[] = R"C(
extern char *LCASE_S(char *a_S)
{
 int i;

 if (++j__S == W__SLOTS) j__S=0;
 for (i = 0; a_S[i] != '\0' && i < LMAX-1; i++)
  w__S[j__S][i] = (a_S[i] >= 'A' && a_S[i] <= 'Z') ? a_S[i] - 'A' + 'a' : a_S[i];
 w__S[j__S][i] = '\0';
 return w__S[j__S];
}
)C";

// Only blanks are trimmed; tabs stay.
const char kLtrimText[] = R"C(
extern char *LTRIM_S(char *a_S)
{
 if (++j__S == W__SLOTS) j__S=0;
 while (*a_S == ' ') a_S++;
 strncpy(w__S[j__S], a_S, LMAX-1);
 w__S[j__S][LMAX-1] = '\0';
 return w__S[j__S];
}
)C";

const char kRtrimText[] = R"C(
extern char *RTRIM_S(char *a_S)
{
 size_t n;

 if (++j__S == W__SLOTS) j__S=0;
 strncpy(w__S[j__S], a_S, LMAX-1);
 w__S[j__S][LMAX-1] = '\0';
 n = strlen(w__S[j__S]);
 while (n > 0 && w__S[j__S][n-1] == ' ') w__S[j__S][--n] = '\0';
 return w__S[j__S];
}
)C";

// The checks come in QuickBASIC's order: a bad start, an empty text, a
// start past its end, an empty pattern.
const char kInstrText[] = R"C(
extern int INSTR(int start, char *a_S, char *b_S)
{
 size_t n = strlen(a_S);
 char *p;

 if (start < 1) qb__error(5, 0);
 if (n == 0 || (size_t) start > n) return 0;
 if (b_S[0] == '\0') return start;
 p = strstr(a_S + start - 1, b_S);
 return p == NULL ? 0 : (int) (p - a_S) + 1;
}
)C";

const char kStringText[] = R"C(
extern char *STRING_S(int n, char *a_S)
{
 if (++j__S == W__SLOTS) j__S=0;
 if (n < 0 || a_S[0] == '\0') qb__error(5, 0);
 if (n > LMAX-1) qb__error(14, 0);
 memset(w__S[j__S], a_S[0], n);
 w__S[j__S][n] = '\0';
 return w__S[j__S];
}
)C";

// STRING$(n, code): code 0 makes the empty text, as a NUL ends a string.
const char kStringNText[] = R"C(
extern char *STRING_N_S(int n, int code)
{
 if (++j__S == W__SLOTS) j__S=0;
 if (n < 0 || code < 0 || code > 255) qb__error(5, 0);
 if (n > LMAX-1) qb__error(14, 0);
 memset(w__S[j__S], code, n);
 w__S[j__S][n] = '\0';
 return w__S[j__S];
}
)C";

// The argument is rounded half to even; a value that fits an INTEGER shows
// its 16 bits, any other LONG its 32 bits.
const char kHexText[] = R"C(
extern char *HEX_S(double x)
{
 double r = floor(x);
 long v;
 unsigned long u;

 if (++j__S == W__SLOTS) j__S=0;
 if (x - r > .5 || (x - r == .5 && fmod(r, 2) != 0)) r += 1;
 if (r < -2147483648.0 || r > 2147483647.0) qb__error(6, 0);
 v = (long) r;
 u = (v >= -32768 && v <= 32767) ? (unsigned long) v & 0xFFFFUL
                                  : (unsigned long) v & 0xFFFFFFFFUL;
 sprintf(w__S[j__S], "%lX", u);
 return w__S[j__S];
}
)C";

const char kOctText[] = R"C(
extern char *OCT_S(double x)
{
 double r = floor(x);
 long v;
 unsigned long u;

 if (++j__S == W__SLOTS) j__S=0;
 if (x - r > .5 || (x - r == .5 && fmod(r, 2) != 0)) r += 1;
 if (r < -2147483648.0 || r > 2147483647.0) qb__error(6, 0);
 v = (long) r;
 u = (v >= -32768 && v <= 32767) ? (unsigned long) v & 0xFFFFUL
                                  : (unsigned long) v & 0xFFFFFFFFUL;
 sprintf(w__S[j__S], "%lo", u);
 return w__S[j__S];
}
)C";

// MID$(v$, start[, n]) = x$ overwrites v$ in place and never changes its
// length. Without n the translation passes LMAX: all of x$.
const char kMidSetText[] = R"C(
extern void MID_SET(char *v_S, int start, int n, char *x_S)
{
 size_t len = strlen(v_S), k = strlen(x_S);

 if (start < 1 || (size_t) start > len || n < 0) qb__error(5, 0);
 if ((size_t) n < k) k = n;
 if (k > len - start + 1) k = len - start + 1;
 memcpy(v_S + start - 1, x_S, k);
}
)C";

// LSET v$ = x$ and RSET v$ = x$ store x$ into v$ keeping its length (n
// for a fixed string, else its current one), left- or right-justified,
// padded with blanks, cut on the right. x$ may be v$ itself: it is moved
// before the blanks go in.
const char kLsetText[] = R"C(
extern void LSET_S(char *v_S, int n, const char *x_S, int right)
{
 size_t len = n < 0 ? strlen(v_S) : (size_t) n, k = strlen(x_S);

 if (k > len) k = len;
 memmove(v_S + (right ? len - k : 0), x_S, k);
 memset(v_S + (right ? 0 : k), ' ', len - k);
 v_S[len] = 0;
}
)C";

}  // namespace vorn
