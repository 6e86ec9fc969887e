// C text of PRINT USING: one routine of four functions that share the
// format and the place reached in it. USING_begin takes the format,
// USING_num and USING_str print the literal text up to the next field and
// the item in it, USING_end copies the text after the last field and ends
// the line. Numbers are rounded half away from zero on their binary value.
#include "runtime_text/library_texts.h"

namespace vorn {

// One parser, USING_field, decides for all the other functions where a field starts and how long
// it is. A format without a field is error 5, as USING_next would wrap round it forever.
// USING_next leaves U__pos on the field, so USING_num and USING_str must step past it. With ##.##,
// 3.14159 prints " 3.14", .5 prints " 0.50" and 123.456, too wide, prints "%123.46". USING_fixed
// handles exact ties itself: 2.5 in # gives 3, where sprintf would give 2. Output must go through
// calls spelled fputc( or fputs(, because withColumnTracking finds them by that text under -Q.
const char kUsingText[] = R"C(
static char U__fmt[LMAX];
static size_t U__pos;

/* The length of the field that starts at i, 0 for a literal character;
   *kind is 'n' for a number, 's' for a string. */
static size_t USING_field(size_t i, int *kind, size_t *width)
{
 const char *f = U__fmt + i;
 size_t n = 0;

 if (kind) *kind = 's';
 if (f[0] == '!' || f[0] == '&') { if (width) *width = 1; return 1; }
 if (f[0] == '\\') {
  for (n = 1; f[n] == ' '; n++) ;
  if (f[n] == '\\') { if (width) *width = n + 1; return n + 1; }
  return 0;
 }
 if (kind) *kind = 'n';
 if (f[n] == '+') n++;
 if (f[n] == '*' && f[n+1] == '*') n += f[n+2] == '$' ? 3 : 2;
 else if (f[n] == '$' && f[n+1] == '$') n += 2;
 else if (f[n] != '#' && !(f[n] == '.' && f[n+1] == '#')) return 0;
 while (f[n] == '#' || f[n] == ',') n++;
 if (f[n] == '.') for (n++; f[n] == '#'; n++) ;
 if (strncmp(f + n, "^^^^", 4) == 0) n += f[n+4] == '^' ? 5 : 4;
 if (f[n] == '+' || f[n] == '-') n++;
 return n;
}

extern void USING_begin(char *f_S)
{
 size_t i;

 strncpy(U__fmt, f_S, LMAX-1);
 U__fmt[LMAX-1] = '\0';
 U__pos = 0;
 for (i = 0; U__fmt[i] != '\0'; i++) if (USING_field(i, NULL, NULL)) return;
 qb__error(5, 0);
}

/* Copies literal text up to the next field (from the start again at the
   end of the format) and returns the field's start. */
static size_t USING_next(FILE *o, int *kind, size_t *len)
{
 size_t width;

 for (;;) {
  if (U__fmt[U__pos] == '\0') U__pos = 0;
  if ((*len = USING_field(U__pos, kind, &width)) > 0) return U__pos;
  if (U__fmt[U__pos] == '_' && U__fmt[U__pos+1] != '\0') U__pos++;
  fputc(U__fmt[U__pos++], o);
 }
}

extern void USING_str(FILE *o, char *s_S)
{
 int kind;
 size_t len, at = USING_next(o, &kind, &len), n;

 if (kind != 's') qb__error(13, 0);
 U__pos = at + len;
 if (U__fmt[at] == '&') { fputs(s_S, o); return; }
 for (n = 0; n < len; n++) fputc(n < strlen(s_S) ? s_S[n] : ' ', o);
}

/* The digits of |v| with d decimals, rounded half away from zero. */
static void USING_fixed(char *b, double v, int d)
{
 double scale = pow(10, d), r = fabs(v) * scale;

 if (r - floor(r) == .5) sprintf(b, "%.*f", d, (floor(r) + 1) / scale);
 else sprintf(b, "%.*f", d, fabs(v));
}

extern void USING_num(FILE *o, double v, int dbl)
{
 const char *f;
 char digits[400], body[480], *p;
 int kind, lead = 0, trail = 0, star = 0, dollar = 0, point = 0, expo = 0;
 int before = 0, after = 0, commas = 0, neg = v < 0;
 size_t len, at = USING_next(o, &kind, &len), i, w, k;

 if (kind != 'n') qb__error(13, 0);
 U__pos = at + len;
 f = U__fmt + at;
 i = 0;
 if (f[i] == '+') { lead = 1; i++; }
 if (f[i] == '*' && f[i+1] == '*') { star = 1; before += 2; i += 2;
  if (f[i] == '$') { dollar = 1; before++; i++; } }
 else if (f[i] == '$' && f[i+1] == '$') { dollar = 1; before += 2; i += 2; }
 for (; f[i] == '#' || f[i] == ','; i++) { before++; if (f[i] == ',') commas = 1; }
 if (f[i] == '.') { point = 1; for (i++; f[i] == '#'; i++) after++; }
 if (f[i] == '^') { expo = f[i+4] == '^' ? 5 : 4; i += expo; }
 if (f[i] == '+' || f[i] == '-') trail = f[i];
 if (before + after > 24) qb__error(5, 0);
 w = len - (trail ? 1 : 0);
 p = body;
 if (expo) {
  int keep = before - (lead || trail ? 0 : 1), sig, e;
  if (keep < 0) keep = 0;
  sig = keep + after > 0 ? keep + after : 1;
  sprintf(digits, "%.*e", sig - 1, fabs(v));
  e = v == 0 ? 0 : atoi(strchr(digits, 'e') + 1) + 1 - keep;
  if (lead) *p++ = neg ? '-' : '+';
  else if (!trail) *p++ = neg ? '-' : ' ';
  for (k = 0, i = 0; digits[i] != 'e'; i++) {
   if (digits[i] == '.') continue;
   if ((int) k == keep && point) *p++ = '.';
   *p++ = digits[i]; k++;
  }
  if ((int) k == keep && point) *p++ = '.';
  p += sprintf(p, "%c%c%0*d", dbl ? 'D' : 'E', e < 0 ? '-' : '+', expo - 2, e < 0 ? -e : e);
 } else {
  char ip[440], *q, *mark;
  size_t n = 0;
  USING_fixed(digits, v, after);
  q = strchr(digits, '.');
  k = q ? (size_t) (q - digits) : strlen(digits);
  if (!(k == 1 && digits[0] == '0'))
   for (i = 0; i < k; i++) {
    ip[n++] = digits[i];
    if (commas && k - 1 - i > 0 && (k - 1 - i) % 3 == 0) ip[n++] = ',';
   }
  ip[n] = '\0';
  if (lead) *p++ = neg ? '-' : '+';
  else if (neg && !trail) *p++ = '-';
  if (dollar) *p++ = '$';
  mark = p;
  p += sprintf(p, "%s%s%s", ip, point ? "." : "", point && q ? q + 1 : "");
  /* a free position before the point shows a 0 for a value below 1 */
  if (n == 0 && before > 0 && (size_t) (p - body) < w) {
   memmove(mark + 1, mark, strlen(mark) + 1);
   *mark = '0';
   p++;
  }
 }
 *p = '\0';
 if (strlen(body) > w) fputc('%', o);
 for (k = strlen(body); k < w; k++) fputc(star ? '*' : ' ', o);
 fputs(body, o);
 if (trail) fputc(trail == '+' ? (neg ? '-' : '+') : (neg ? '-' : ' '), o);
}

extern void USING_end(FILE *o, int newline)
{
 size_t len;
 int kind;

 while (U__fmt[U__pos] != '\0') {
  if ((len = USING_field(U__pos, &kind, NULL)) > 0) break;
  if (U__fmt[U__pos] == '_' && U__fmt[U__pos+1] != '\0') U__pos++;
  fputc(U__fmt[U__pos++], o);
 }
 if (newline) fputc('\n', o);
}
)C";

// The text of a number as WRITE writes it: no blanks, no zero before the
// point, D for the exponent of a double. The one place WRITE formats a
// number. digits: 0 for INTEGER and LONG, 7 for SINGLE, 16 for DOUBLE.
const char kWriteNumText[] = R"C(
extern char *WRITE_num(double v, int digits)
{
 char *s, *e;

 if (++j__S == W__SLOTS) j__S=0;
 s = w__S[j__S];
 if (digits == 0) { sprintf(s, "%.0f", v); return s; }
 sprintf(s, "%.*G", digits, v);
 if (s[0] == '0' && s[1] == '.') memmove(s, s + 1, strlen(s));
 else if (s[0] == '-' && s[1] == '0' && s[2] == '.') memmove(s + 1, s + 2, strlen(s + 1));
 if (digits > 7 && (e = strchr(s, 'E')) != NULL) *e = 'D';
 return s;
}
)C";

}  // namespace vorn
