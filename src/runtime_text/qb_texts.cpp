// The C texts of the run-time routines that -Q programs use: QuickBASIC's
// number formatting and print zones, its integer arithmetic and rounding,
// and its INPUT field rules. Every text begins with an empty line.
#include "runtime_text/qb_texts.h"

namespace vorn {

// INTEGER and LONG results are checked against their ranges; conversions
// to an integer round halves to even (rint in the default rounding mode);
// \ and MOD round their operands first and truncate toward zero.
const char kQbValuesText[] = R"C(
extern int qb__int(long v, int line)
{
 if (v < -32768L || v > 32767L) qb__error(6, line);
 return (int)v;
}

extern long qb__lng(double v, int line)
{
 if (!(v >= -2147483648.0 && v <= 2147483647.0)) qb__error(6, line);
 return (long)v;
}

extern int qb__cint(double v, int line)
{
 double r = rint(v);
 if (!(r >= -32768.0 && r <= 32767.0)) qb__error(6, line);
 return (int)r;
}

extern long qb__lr(double v, int line)
{
 return qb__lng(rint(v), line);
}

extern long qb__idiv(double a, double b, int line)
{
 long x = qb__lr(a, line), y = qb__lr(b, line);
 if (y == 0) qb__error(11, line);
 if (y == -1) return qb__lng(-(double)x, line);
 return x / y;
}

extern long qb__mod(double a, double b, int line)
{
 long x = qb__lr(a, line), y = qb__lr(b, line);
 if (y == 0) qb__error(11, line);
 if (y == -1) return 0;
 return x % y;
}

extern double qb__div(double a, double b, int line)
{
 if (b == 0) qb__error(a == 0 ? 6 : 11, line);
 return a / b;
}

extern double qb__sng(double v, int line)
{
 if (v > 3.402823466e38 || v < -3.402823466e38) qb__error(6, line);
 return v;
}

)C";

// ^ stops with the errors QuickBASIC gives for 0 ^ -1, a negative base
// with a fractional power and a result past DOUBLE.
const char kQbPowerText[] = R"C(
extern double qb__pow(double a, double b, int line)
{
 double r;

 if (a == 0 && b < 0) qb__error(11, line);
 if (a < 0 && b != floor(b)) qb__error(5, line);
 r = pow(a, b);
 if (r > 1.7976931348623157e308 || r < -1.7976931348623157e308) qb__error(6, line);
 return r;
}
)C";

// Numbers as PRINT and STR$ write them (WRITE without the sign blank,
// qb__wstr): a sign position, no leading zero,
// 7 significant digits for a single and 16 for a double (digits 0: an
// integer), fixed notation up to QuickBASIC's thresholds, else E+nn (D+nn
// for a double). Each stream has a column: zones of 14 columns, and on the
// screen a width of 80 with items that do not fit starting a new line.
const char kQbPrintText[] = R"C(
extern char *qb__fmt(char *out, double v, int digits)
{
 char e[40], d[24];
 int nd = 0, ex, i, p = 0;

 out[p++] = v < 0 ? '-' : ' ';
 if (v < 0) v = -v;
 if (!(v <= 1.7976931348623157e308)) {
  strcpy(out + p, "inf");
  return out;
 }
 if (digits == 0 || v == 0) {
  sprintf(out + p, "%.0f", v);
  return out;
 }
 sprintf(e, "%.*e", digits - 1, v);
 for (i = 0; e[i] != 'e'; i++) if (e[i] != '.') d[nd++] = e[i];
 ex = atoi(e + i + 1);
 while (nd > 1 && d[nd - 1] == '0') nd--;
 d[nd] = '\0';
 if (ex <= digits - 1 && nd - 1 - ex <= digits) {
  if (ex >= 0) {
   for (i = 0; i <= ex; i++) out[p++] = i < nd ? d[i] : '0';
   if (nd > ex + 1) { out[p++] = '.'; for (; i < nd; i++) out[p++] = d[i]; }
  } else {
   out[p++] = '.';
   for (i = 1; i < -ex; i++) out[p++] = '0';
   for (i = 0; i < nd; i++) out[p++] = d[i];
  }
  out[p] = '\0';
  return out;
 }
 out[p++] = d[0];
 if (nd > 1) { out[p++] = '.'; for (i = 1; i < nd; i++) out[p++] = d[i]; }
 sprintf(out + p, "%c%c%02d", digits > 7 ? 'D' : 'E', ex < 0 ? '-' : '+', ex < 0 ? -ex : ex);
 return out;
}

extern char *qb__str(double v, int digits)
{
 static char ring[16][40];
 static int j;

 if (++j == 16) j = 0;
 return qb__fmt(ring[j], v, digits);
}

extern char *qb__wstr(double v, int digits)
{
 char *s = qb__str(v, digits);
 return s[0] == ' ' ? s + 1 : s;
}

static FILE *qb__streams[260];
static int qb__columns[260];

extern int *qb__fcol(FILE *f)
{
 int i;

 for (i = 0; i < 260 && qb__streams[i] != NULL; i++)
  if (qb__streams[i] == f) return &qb__columns[i];
 if (i == 260) i = 259;
 qb__streams[i] = f;
 qb__columns[i] = 1;
 return &qb__columns[i];
}

/* All printing passes here; the cursor of POS and CSRLIN sees it too. */
static void qb__out(FILE *f, const char *s)
{
#ifdef QB__CURSOR
 if (f == stdout) { qb__printf("%s", s); return; }
#endif
 fputs(s, f);
}

static int qb__screen(FILE *f)
{
 return f == stdout || f == stderr;
}

extern void qb__setcol(FILE *f, int c)
{
 *qb__fcol(f) = c < 1 ? 1 : c;
}

extern void qb__nl(FILE *f)
{
 qb__out(f, "\n");
 *qb__fcol(f) = 1;
}

extern void qb__ps(FILE *f, const char *s)
{
 int *c = qb__fcol(f);
 size_t n = strlen(s);

 if (qb__screen(f) && *c > 1 && *c + (long)n - 1 > 80) qb__nl(f);
 qb__out(f, s);
 for (; *s; s++) {
  if (*s == '\n' || *s == '\r') *c = 1;
  else if (*s == '\t') *c = (*c - 1) / 8 * 8 + 9;
  else ++*c;
 }
 while (qb__screen(f) && *c > 81) *c -= 80;
}

extern void qb__pn(FILE *f, double v, int digits)
{
 char b[44];

 qb__fmt(b, v, digits);
 strcat(b, " ");
 qb__ps(f, b);
}

extern void qb__zone(FILE *f)
{
 int *c = qb__fcol(f);
 int next = (*c - 1) / 14 * 14 + 15;

 if (qb__screen(f) && *c > 57) { qb__nl(f); return; }
 while (*c < next) { qb__out(f, " "); ++*c; }
}

extern void qb__ftab(FILE *f, int n)
{
 int *c = qb__fcol(f);

 if (n < 1) n = 1;
 if (qb__screen(f) && n > 80) n = 1 + n % 80;
 if (*c > n) qb__nl(f);
 while (*c < n) { qb__out(f, " "); ++*c; }
}

extern void qb__fspc(FILE *f, int n)
{
 int *c = qb__fcol(f);

 if (n < 0) n = 0;
 if (qb__screen(f)) n %= 80;
 for (; n > 0; n--) {
  if (qb__screen(f) && *c > 80) { qb__out(f, "\n"); *c = 1; }
  qb__out(f, " "); ++*c;
 }
}

/* WRITE's line: it ends with its line end, so the column is 1 again. */
extern void qb__write(FILE *f, const char *format, ...)
{
 va_list ap;
 char *b;
 int n;

 va_start(ap, format);
 n = vsnprintf(NULL, 0, format, ap);
 va_end(ap);
 if (n < 0) return;
 if ((b = malloc((size_t) n + 1)) == NULL) qb__error(7, 0);
 va_start(ap, format);
 vsnprintf(b, (size_t) n + 1, format, ap);
 va_end(ap);
 qb__out(f, b);
 free(b);
 *qb__fcol(f) = 1;
}

/* PRINT USING writes character by character through these: each one
   moves the column, and on the screen the 81st starts a new line. */
extern int qb__uputc(int ch, FILE *f)
{
 char s[2];

 s[0] = (char) ch;
 s[1] = '\0';
 qb__ps(f, s);
 return ch;
}

extern int qb__uputs(const char *s, FILE *f)
{
 for (; *s; s++) qb__uputc((unsigned char) *s, f);
 return 0;
}
)C";

// INPUT's fields: split at commas, a quoted string keeps its commas,
// leading blanks are skipped, a string loses its trailing blanks, a number
// must be a whole number literal. The kinds are one letter per variable:
// s a string (LMAX bytes), i an int, l a long, f a float, d a double.
// Nothing is assigned unless every field is acceptable.
const char kQbInputText[] = R"C(
static const char *qb__field(const char *s, char *out, int *quoted)
{
 int n = 0;

 while (*s == ' ' || *s == '\t') s++;
 *quoted = *s == '"';
 if (*quoted) {
  for (s++; *s && *s != '"'; s++) if (n < LMAX - 1) out[n++] = *s;
  if (*s == '"') s++;
  while (*s == ' ' || *s == '\t') s++;
  out[n] = '\0';
  return s;
 }
 for (; *s && *s != ',' && *s != '\n' && *s != '\r'; s++) if (n < LMAX - 1) out[n++] = *s;
 while (n > 0 && (out[n - 1] == ' ' || out[n - 1] == '\t')) n--;
 out[n] = '\0';
 return s;
}

static int qb__number(const char *s, double *v)
{
 char *end;
 char b[LMAX];
 int i;

 if (*s == '\0') { *v = 0; return 1; }
 if (s[0] == '&') {
  int hex = s[1] == 'H' || s[1] == 'h';
  long x = strtol(s + 1 + (hex || s[1] == 'O' || s[1] == 'o'), &end, hex ? 16 : 8);
  if (*end == '&') end++;
  *v = x;
  return *end == '\0' && end != s + 1;
 }
 for (i = 0; s[i] && i < LMAX - 1; i++) b[i] = (s[i] == 'D' || s[i] == 'd') ? 'E' : s[i];
 b[i] = '\0';
 *v = strtod(b, &end);
 if (end == b || (b[0] != '-' && b[0] != '+' && b[0] != '.' && (b[0] < '0' || b[0] > '9')))
  return 0;
 if (*end == '!' || *end == '#' || *end == '%' || *end == '&') end++;
 return *end == '\0';
}

static int qb__fits(double v, char kind)
{
 if (kind == 'i') return rint(v) >= -32768.0 && rint(v) <= 32767.0;
 if (kind == 'l') return rint(v) >= -2147483648.0 && rint(v) <= 2147483647.0;
 if (kind == 'f') return v >= -3.402823466e38 && v <= 3.402823466e38;
 return 1;
}

static void qb__store(va_list ap, const char *kinds, char texts[][LMAX], double *vals)
{
 int k;

 for (k = 0; kinds[k]; k++) {
  void *p = va_arg(ap, void *);
  switch (kinds[k]) {
   case 's': strcpy((char *)p, texts[k]); break;
   case 'i': *(int *)p = (int)rint(vals[k]); break;
   case 'l': *(long *)p = (long)rint(vals[k]); break;
   case 'f': *(float *)p = (float)vals[k]; break;
   default: *(double *)p = vals[k]; break;
  }
 }
}

extern int qb__input(const char *line, const char *kinds, ...)
{
 static char texts[32][LMAX];
 double vals[32];
 int k, n = (int)strlen(kinds), quoted;
 const char *s = line;
 va_list ap;

 if (n > 32) n = 32;
 while (*s == ' ') s++;
 if (*s == '\0') {
  for (k = 0; k < n; k++) { texts[k][0] = '\0'; vals[k] = 0; }
 } else {
  for (k = 0; k < n; k++) {
   if (k > 0) { if (*s != ',') return 0; s++; }
   s = qb__field(s, texts[k], &quoted);
   if (kinds[k] != 's' && (quoted || !qb__number(texts[k], &vals[k]))) return 0;
   if (kinds[k] != 's' && !qb__fits(vals[k], kinds[k])) return 0;
  }
  if (*s != '\0') return 0;
 }
 va_start(ap, kinds);
 qb__store(ap, kinds, texts, vals);
 va_end(ap);
 return 1;
}

static int qb__getc(FILE *f)
{
 int c = fgetc(f);
 return c == '\r' ? fgetc(f) : c;
}

extern void qb__finput(FILE *f, int line, const char *kinds, ...)
{
 static char texts[32][LMAX];
 double vals[32];
 int k, c, n, q;
 va_list ap;

 for (k = 0; kinds[k] && k < 32; k++) {
  char *b = texts[k];
  n = 0;
  do c = qb__getc(f); while (c == ' ' || c == '\t' || c == '\n');
  if (c == EOF) qb__error(62, line);
  q = c == '"';
  if (q) {
   while ((c = qb__getc(f)) != EOF && c != '"' && (kinds[k] == 's' || c != '\n'))
    if (n < LMAX - 1) b[n++] = (char)c;
   if (c == '"') c = qb__getc(f);
  }
  while (c != EOF && c != ',' && c != '\n') {
   if (!q && (kinds[k] == 's' || (c != ' ' && c != '\t')) && n < LMAX - 1) b[n++] = (char)c;
   if (!q && kinds[k] != 's' && (c == ' ' || c == '\t') && n > 0) {
    while ((c = qb__getc(f)) == ' ' || c == '\t');
    break;
   }
   c = qb__getc(f);
  }
  if (c != ',' && c != '\n' && c != EOF) ungetc(c, f);
  while (kinds[k] == 's' && !q && n > 0 && (b[n - 1] == ' ' || b[n - 1] == '\t')) n--;
  b[n] = '\0';
  if (kinds[k] != 's' && !qb__number(b, &vals[k])) vals[k] = 0;
  if (kinds[k] != 's' && !qb__fits(vals[k], kinds[k])) qb__error(6, line);
 }
 va_start(ap, kinds);
 qb__store(ap, kinds, texts, vals);
 va_end(ap);
}
)C";

// The frames of -Q procedures: the long strings of one call each, linked
// newest first, so that an error handler, which runs in the main program
// after every call it left, frees them all. A FUNCTION's string argument
// that is a temporary (a slot of the string ring, the work string) is
// copied into its call's frame, since the strings the body works out
// would overwrite it; a variable stays the caller's.
const char kQbFrameText[] = R"C(
struct s__fr { struct s__fr *up; double align; };
static struct s__fr *s__frames = NULL;

extern void *s__frame(int n)
{
 struct s__fr *f;

 if ((f = malloc(sizeof *f + (size_t) n * LMAX)) == NULL) qb__error(7, 0);
 f->up = s__frames;
 s__frames = f;
 return f + 1;
}

extern void s__unframe(void *p)
{
 struct s__fr *f = (struct s__fr *) p - 1;

 s__frames = f->up;
 free(f);
}

extern void s__frames_free(void)
{
 struct s__fr *f;

 while ((f = s__frames) != NULL) {
  s__frames = f->up;
  free(f);
 }
}

extern char *s__own(char *p, char *slot)
{
 int i;

 if (p == tws__S) return strcpy(slot, p);
 for (i = 0; i < W__SLOTS; i++)
  if (p == w__S[i]) return strcpy(slot, p);
 return p;
}
)C";

}  // namespace vorn
