// The C texts of the run-time routines, as the generated program carries
// them, with their declaration lines. Every text begins with an empty line.
// The string ring has W__SLOTS slots, as many as the statement that needs
// most of them. Ring results are cut to LMAX - 1 characters so that no routine writes
// past its slot; the argument errors of the string slices end the program
// as failures; INPUT ends the program at the end of its input.
#include <iterator>

#include "runtime_text/qb_texts.h"
#include "runtime_text/library_texts.h"
#include "runtime_text/routine_table.h"

namespace vorn {

namespace {

const char kSpaceText[] = R"C(
extern char *SPACE_S(int n)
{
 int i;

 if (++j__S == W__SLOTS) j__S=0;
 if (n < 0) qb__error(5, 0);
 if (n > LMAX-1) n = LMAX-1;
 strcpy(w__S[j__S],"");
 for(i = 1; i <= n; i++)
 {
  strcat(w__S[j__S]," ");
 }
 return w__S[j__S];
}
)C";

const char kMidText[] = R"C(
extern char *MID_S(char *a_S, int start, int length)
{

 if (++j__S == W__SLOTS) j__S=0;
 if(length < 0 || start < 1) qb__error(5, 0);
 if(start > strlen(a_S)) 
 { w__S[j__S][0]='\0'; }
 else
 { if (length > LMAX-1) length = LMAX-1;
   strncpy(w__S[j__S], &a_S[start-1], length);
   w__S[j__S][length]='\0'; }

 return w__S[j__S];
}
)C";

const char kLeftText[] = R"C(
extern char *LEFT_S(char *a_S, int length)
{
 size_t k;

 if (++j__S == W__SLOTS) j__S=0;
 if(length < 0) { qb__error(5, 0); length = 0; }
 if (length > LMAX-1) length = LMAX-1;
 for (k = 0; k < (size_t) length && a_S[k]; k++) ;
 memcpy(w__S[j__S], a_S, k);
 w__S[j__S][k]='\0';

 return w__S[j__S];
}
)C";

const char kRightText[] = R"C(
extern char *RIGHT_S(char *a_S, int length)
{
 int  start;

 if (++j__S == W__SLOTS) j__S=0;
 if ((start = strlen(a_S) - length) < 0) start = 0;
 if (length < 0) qb__error(5, 0);
 if (length > LMAX-1) length = LMAX-1;
 strncpy(w__S[j__S], &a_S[start], length);
 w__S[j__S][length]='\0';

 return w__S[j__S];
}
)C";

const char kStrText[] = R"C(
extern char *STR_S(double d)
{

 if (++j__S == W__SLOTS) j__S=0;
 sprintf(w__S[j__S],"% G",d);
 return w__S[j__S];
}
)C";

const char kChrText[] = R"C(
extern char *CHR_S(int i)
{
 char *w;

 if (++j__S == W__SLOTS) j__S=0;
 w = w__S[j__S];
 if (i < 0 || i > 255) qb__error(5, 0);
 w[0]=i;
 w[1]='\0';
 return w;
}
)C";

const char kAscText[] = R"C(
extern long ASC(char *c_S)
{
 if (++i__l == 16) i__l=0;
 if(c_S[0] == '\0') qb__error(5, 0);
 if((w__l[i__l]=c_S[0]) < 0) w__l[i__l]=256+w__l[i__l];
 return w__l[i__l];
}
)C";

// VAL reads QuickBASIC's number syntax: blanks inside the number are
// skipped, D is an exponent too, &H/&O/& read hex and octal like literals.
const char kValText[] = R"C(
extern double VAL(char *a_S)
{
 char b[LMAX + 8];
 size_t n = 0;
 int point = 0, expo = 0, base = 8, d;
 unsigned long v = 0;
 const char *p = a_S;

 if (++i__d == 16) i__d = 0;
 while (*p == ' ' || *p == '\t' || *p == '\n') p++;
 if (*p == '&') {
  if (*++p == 'H' || *p == 'h') { base = 16; p++; }
  else if (*p == 'O' || *p == 'o') p++;
  for (;; p++) {
   if (*p >= '0' && *p <= '9') d = *p - '0';
   else if (*p >= 'A' && *p <= 'F') d = *p - 'A' + 10;
   else if (*p >= 'a' && *p <= 'f') d = *p - 'a' + 10;
   else break;
   if (d >= base) break;
   v = (v * base + d) & 0xFFFFFFFFUL;
  }
  if (*p != '&' && v <= 0xFFFFUL) w__d[i__d] = v > 0x7FFFUL ? (double) v - 65536.0 : (double) v;
  else w__d[i__d] = v > 0x7FFFFFFFUL ? (double) v - 4294967296.0 : (double) v;
  return w__d[i__d];
 }
 if (*p == '+' || *p == '-') b[n++] = *p++;
 for (; *p != '\0' && n < LMAX; p++) {
  if (*p == ' ' || *p == '\t' || *p == '\n') continue;
  if (*p >= '0' && *p <= '9') b[n++] = *p;
  else if (*p == '.' && !point && !expo) { point = 1; b[n++] = *p; }
  else if ((*p == 'E' || *p == 'e' || *p == 'D' || *p == 'd') && !expo) {
   expo = 1; b[n++] = 'e';
   if (p[1] == '+' || p[1] == '-') b[n++] = *++p;
  }
  else break;
 }
 b[n] = '\0';
 w__d[i__d] = strtod(b, NULL);
 return w__d[i__d];
}
)C";

const char kLenText[] = R"C(
extern int LEN(char *a_S)
{
 return (int) strlen(a_S);
}
)C";

const char kSgnText[] = R"C(
extern double SGN(double x)
{
 if (++i__d == 16) i__d = 0;
 if(x == (double) 0) {
  w__d[i__d] = 0.; }
 else {
  w__d[i__d] = x / fabs(x); }
 return w__d[i__d];
}
)C";

const char kIntText[] = R"C(
extern long Int(double x)
{
 return floor(x);
}
)C";

const char kNintText[] = R"C(
extern long Nint(double x)
{
 double r = floor(x);

 if (x - r > .5 || (x - r == .5 && fmod(r, 2) != 0)) r += 1;
 if (r < -32768.0 || r > 32767.0) qb__error(6, 0);
 return (long) r;
}
)C";

const char kEofText[] = R"C(
extern int eof(FILE *stream)
{
 static int c, istat;

 if (stream == NULL) qb__error(52, 0);
 istat=((c=fgetc(stream))==EOF);
 ungetc(c,stream);
 return istat; 
}
)C";

const char kCommandText[] = R"C(
extern char *COMMAND_S(int n__arg, char *argv[])
{
 int i;

 if (++j__S == W__SLOTS) j__S=0;
 w__S[j__S][0]='\0';
 for(i = 1; i < n__arg; i++)
 {
  if (i > 1) strncat(w__S[j__S]," ",LMAX-1-strlen(w__S[j__S]));
  strncat(w__S[j__S],argv[i],LMAX-1-strlen(w__S[j__S]));
 }
 return w__S[j__S];
}
)C";

const char kDblText[] = R"C(
extern double DBL(double d)
{
 if (++i__d == 16) i__d = 0;
 w__d[i__d] = d;
 return w__d[i__d];
}
)C";

const char kRndText[] = R"C(
extern double RND(double d)
{
 static double y;

 if(d == 0) {
  return y;
 }
 else {
  return (y = rand()/((double) RAND_MAX));
 }
}
)C";

const char kRandomizeText[] = R"C(
extern void RANDOMIZE(long n)
{
 srand(n % 65536);
}
)C";

const char kTimerText[] = R"C(
extern float TIMER(void)
{
 double now = qb__clock();
 time_t whole = (time_t) now;
 struct tm *tp = localtime(&whole);

 return (float) (tp->tm_hour * 3600L + tp->tm_min * 60L + tp->tm_sec + (now - (double) whole));
}
)C";

const char kDateText[] = R"C(
extern char *DATE_S(int i)
{
 struct tm *tp;

 if (++j__S == W__SLOTS) j__S=0;
 tp=qb__tm();
 switch (i) {
  case 1:  strftime(w__S[j__S],LMAX,"%d.%m.%Y",tp);
  break;
  case 2:  strftime(w__S[j__S],LMAX,"%d/%m/%Y",tp);
  break;
  case 3:  strftime(w__S[j__S],LMAX,"%d-%b-%Y",tp);
  break;
  case 4:  strcpy(w__S[j__S],asctime(tp));
           w__S[j__S][strlen(w__S[j__S])-1]='\0';
  break;
  default: strftime(w__S[j__S],LMAX,"%m-%d-%Y",tp);
  break;
 }
 return w__S[j__S];
}
)C";

const char kTimeText[] = R"C(
extern char *TIME_S(int i)
{
 struct tm *tp;

 (void) i;
 if (++j__S == W__SLOTS) j__S=0;
 tp=qb__tm();
 strftime(w__S[j__S],LMAX,"%H:%M:%S",tp);
 return w__S[j__S];
}
)C";

// INKEY_S returns the empty text when standard input has ended instead of
// waiting for ever, and maps a special key only when the bytes read are
// its whole sequence (a lone Escape is not the start of F1). Without a
// calibration file (or HOME) the keys are those of xterm, VT100/VT220,
// rxvt and the Linux console, in silence; a calibration file that exists
// but cannot be read or holds a sequence too long for its slot is
// reported on standard error, and the built-in sequences are used.
const char kInkeyText[] = R"C(
static const struct { char seq[8]; int key; } keyd__T[] = {
 {"\033OP",0}, {"\033OQ",1}, {"\033OR",2}, {"\033OS",3},
 {"\033[11~",0}, {"\033[12~",1}, {"\033[13~",2}, {"\033[14~",3},
 {"\033[[A",0}, {"\033[[B",1}, {"\033[[C",2}, {"\033[[D",3}, {"\033[[E",4},
 {"\033[15~",4}, {"\033[17~",5}, {"\033[18~",6}, {"\033[19~",7},
 {"\033[20~",8}, {"\033[21~",9}, {"\033[23~",10}, {"\033[24~",11},
 {"\033[2~",12}, {"\033[H",13}, {"\033OH",13}, {"\033[1~",13}, {"\033[7~",13},
 {"\033[5~",14}, {"\033[3~",15}, {"\033[F",16}, {"\033OF",16}, {"\033[4~",16},
 {"\033[8~",16}, {"\033[6~",17}, {"\033[A",18}, {"\033OA",18}, {"\033[D",19},
 {"\033OD",19}, {"\033[B",20}, {"\033OB",20}, {"\033[C",21}, {"\033OC",21}
};
static int keyb__n;

extern char  *INKEY_S(void)
{
 int  i, len;
 static char b[33];

 input_mode();
 if((len=read(0,b,32)) < 1) len = 0;
 b[len]='\0';
 system_mode();
 if(len == 0) return (b);
 if(b[0] == 3) exit(0);
 i = 1;
 while (b[i] != 27 && b[i] != '\0' && i < len) i++;
 if (b[i] == 27) len = i;
 b[len]='\0';
 for(i = 0; i < keyb__n; i++)
 if(keyb__S[i][0] != '\0' && strcmp(b, keyb__S[i]) == 0) return (keyq__S[i]);
 if(keyb__n == 0)
 for(i = 0; i < (int) (sizeof keyd__T / sizeof keyd__T[0]); i++)
 if(strcmp(b, keyd__T[i].seq) == 0) return (keyq__S[keyd__T[i].key]);

 return (b);
}
)C";

// The terminal modes INKEY_S switches between, and the reading of the key
// calibration file that main calls first.
const char kTerminalText[] = R"C(
int system_mode(void)
{
    if (ioctl(0, TCSETA, &term_orig) == -1) {
        return (0);
    }
    fcntl(0, F_SETFL, kbdflgs);
    return (0);
}

int input_mode(void)
{
    static struct termio term;
    static int flags;

    if (ioctl(0, TCGETA, &term) == -1) {
        return (-1);
    }
    (void) ioctl(0, TCGETA, &term_orig);
    term.c_iflag = 0;
    term.c_oflag = 0;
    term.c_lflag = 0;
    term.c_cc[VMIN] = 1;
    term.c_cc[VTIME] = 0;
    if (ioctl(0, TCSETA, &term) == -1) {
        return (-1);
    }
    kbdflgs = fcntl(0, F_GETFL, 0);
    flags = fcntl(0, F_GETFL);
    flags &= ~O_NDELAY;
    fcntl(0, F_SETFL, flags);
    return (0);
}

int keybd__init(void)
{
 FILE *filep = NULL;
 int i, n;
 char w_S[LMAX], l_S[LMAX];
 const char *home_S = getenv("HOME");

 for(i = 0; i <= 21; i++) keyq__S[i][0]=1;
 for(i = 0; i <= 9; i++) keyq__S[i][1]=59+i;
 keyq__S[10][1]=(char) 133; keyq__S[11][1]=(char) 134; keyq__S[12][1]=82;
 keyq__S[13][1]=71;  keyq__S[14][1]=73;  keyq__S[15][1]=83;
 keyq__S[16][1]=79;  keyq__S[17][1]=81;  keyq__S[18][1]=72;
 keyq__S[19][1]=75;  keyq__S[20][1]=80;  keyq__S[21][1]=77;
 keyb__n = 0;
 if (home_S == NULL || strlen(home_S) >= LMAX-9) return -1;
 strcpy(w_S,home_S);
 strcat(w_S,"/.kbcalib");
 filep=fopen(w_S, "r");
 if(filep == NULL) {
  if(access(w_S, F_OK) == 0)
   fprintf(stderr,"%s cannot be read: INKEY$ uses the built-in key sequences\n", w_S);
  return -1; }
 for(n = 0; n <= 21 && fgets(l_S, LMAX, filep) != NULL; n++) {
  i = (int) strlen(l_S);
  if(i > 0 && l_S[i-1] == '\n') l_S[--i]='\0';
  if(i > 8) {
   fprintf(stderr,"%s, line %d: a key sequence of more than 8 bytes: INKEY$ uses the built-in key sequences\n", w_S, n+1);
   fclose(filep);
   return -1; }
  strcpy(keyb__S[n], l_S); }
 fclose(filep);
 if(n == 0)
  fprintf(stderr,"%s holds no key sequences: INKEY$ uses the built-in key sequences\n", w_S);
 keyb__n = n;
 return n > 0 ? 0 : -1;
}
)C";

// At the end of its input the program stops as BASIC does with an
// input-past-end error; only a line end is removed from the line read.
// A line takes at most 254 characters, as BASIC's line editor does: the
// rest of a longer line is dropped, never read as the next input.
const char kInputText[] = R"C(
extern char *INPUT(const char *a_S, int i)
{
 int c;

 if(i == 0) printf("%s",a_S);
 if(i == 1) printf("%s? ",a_S);
 if(fgets(tws__S,255,stdin) == NULL) qb__error(62, 0);
 if(tws__S[0] != '\0' && tws__S[strlen(tws__S)-1] == '\n')
  tws__S[strlen(tws__S)-1]='\0';
 else if(strlen(tws__S) == 254)
  while((c = getchar()) != '\n' && c != EOF);
 return tws__S;
}
)C";

const char kColorText[] = R"C(
extern int COLOR(int fg, int bg)
{
 int col, att;
 char a_S[32];
 if (bg>=0) { printf("\033[0;%dm",40+(bg % 8));}
 else { printf("\033[0m");}
 fg = fg % 32;
 if (fg <= 7) { printf("\033[%dm",30+fg); }
 if ( 7 < fg && fg <= 15) { printf("\033[1;%dm",22+fg); }
 if (15 < fg && fg <= 23) { printf("\033[5;%dm",14+fg); }
 if (23 < fg) { printf("\033[1;5;%dm",6+fg); }
 return 0;
}
)C";

const char kClsText[] = R"C(
extern int CLS(int n)
{
 int i;
 if (n == 0) printf("\033[2J\033[H");

 { printf("\033[H");
   for (i=1; i<=24; i++) printf("\033[%d;0;f\033[K",i);
 }
 return 0;
}
)C";

// EXISTS closes the file it opened, so that testing many files does not
// use up the program's descriptors.
const char kExistsText[] = R"C(
extern int EXISTS(char *file_S)
{
 FILE *filep;

 if((filep=fopen(file_S, "r")) == NULL) return 0;
 fclose(filep);
 return 1;
}
)C";

// CAT_S joins its n string arguments into a ring slot: the value of a
// concatenation inside a comparison, a CASE test or an argument. A result
// longer than a string can hold is a run-time error.
const char kCatText[] = R"C(
extern char *CAT_S(int n, ...)
{
 va_list ap;
 size_t len = 0, k;
 char *s;

 if (++j__S == W__SLOTS) j__S=0;
 va_start(ap, n);
 while (n-- > 0) {
  s = va_arg(ap, char *);
  k = strlen(s);
  if (k > LMAX-1 - len) qb__error(15, -1);
  memmove(w__S[j__S] + len, s, k);
  len += k;
 }
 va_end(ap);
 w__S[j__S][len] = '\0';
 return w__S[j__S];
}
)C";

// The one routine through which every run-time error ends the program,
// with QuickBASIC's message for its number, unless an active ON ERROR
// handler takes it through the hook qb__on_error. A routine that does not
// know its line passes 0: the line the program noted last (qb__ln) is
// named; -1 names none.
const char kErrorText[] = R"C(
void (*qb__on_error)(int, int) = NULL;
int qb__ln = 0;

extern void qb__error(int code, int line)
{
 static const struct { int code; const char *text; } m__[] = {
  {1, "NEXT without FOR"},
  {2, "Syntax error"},
  {3, "RETURN without GOSUB"},
  {4, "Out of DATA"},
  {5, "Illegal function call"},
  {6, "Overflow"},
  {7, "Out of memory"},
  {8, "Label not defined"},
  {9, "Subscript out of range"},
  {10, "Duplicate definition"},
  {11, "Division by zero"},
  {12, "Illegal in direct mode"},
  {13, "Type mismatch"},
  {14, "Out of string space"},
  {15, "String too long"},
  {16, "String formula too complex"},
  {17, "Cannot continue"},
  {18, "Function not defined"},
  {19, "No RESUME"},
  {20, "RESUME without error"},
  {24, "Device timeout"},
  {25, "Device fault"},
  {26, "FOR without NEXT"},
  {27, "Out of paper"},
  {29, "WHILE without WEND"},
  {30, "WEND without WHILE"},
  {33, "Duplicate label"},
  {35, "Subprogram not defined"},
  {37, "Argument-count mismatch"},
  {38, "Array not defined"},
  {39, "CASE ELSE expected"},
  {40, "Variable required"},
  {50, "FIELD overflow"},
  {51, "Internal error"},
  {52, "Bad file name or number"},
  {53, "File not found"},
  {54, "Bad file mode"},
  {55, "File already open"},
  {56, "FIELD statement active"},
  {57, "Device I/O error"},
  {58, "File already exists"},
  {59, "Bad record length"},
  {61, "Disk full"},
  {62, "Input past end of file"},
  {63, "Bad record number"},
  {64, "Bad file name"},
  {67, "Too many files"},
  {68, "Device unavailable"},
  {69, "Communication-buffer overflow"},
  {70, "Permission denied"},
  {71, "Disk not ready"},
  {72, "Disk-media error"},
  {73, "Advanced feature unavailable"},
  {74, "Rename across disks"},
  {75, "Path/File access error"},
  {76, "Path not found"},
 };
 const char *text = "Unprintable error";
 size_t i;

 if (line == 0) line = qb__ln;
 if (qb__on_error != NULL) qb__on_error(code, line);
 for (i = 0; i < sizeof m__ / sizeof m__[0]; i++)
  if (m__[i].code == code) text = m__[i].text;
 fflush(stdout);
 if (line > 0) fprintf(stderr, "%s in line %d\n", text, line);
 else fprintf(stderr, "%s\n", text);
 exit(1);
}
)C";

// Concatenation: the texts joined into d, or appended to what d holds;
// a result that does not fit the string's storage stops the program. The
// pieces are copied with memmove, as one of them may be d itself.
const char kJoinText[] = R"C(
static void s__vjoin(char *d, size_t len, int line, int n, va_list ap)
{
 const char *s;
 size_t k;

 while (n-- > 0) {
  s = va_arg(ap, const char *);
  k = strlen(s);
  if (k >= LMAX - len) qb__error(15, line);
  memmove(d + len, s, k);
  len += k;
 }
 d[len] = '\0';
}

extern void s__join(char *d, int line, int n, ...)
{
 va_list ap;

 va_start(ap, n);
 s__vjoin(d, 0, line, n, ap);
 va_end(ap);
}

extern void s__append(char *d, int line, int n, ...)
{
 va_list ap;

 va_start(ap, n);
 s__vjoin(d, strlen(d), line, n, ap);
 va_end(ap);
}
)C";

// One piece appended: static, so that the C compiler inlines it and knows
// the new length where the string is used next. A piece that does not fit
// leaves the string as it was.
const char kAppendOneText[] = R"C(
static void s__append1(char *d, int line, const char *s)
{
 size_t len = strlen(d), k = strlen(s);

 if (k >= LMAX - len) { qb__error(15, line); k = 0; }
 memmove(d + len, s, k);
 d[len + k] = '\0';
}
)C";

// A subscript outside its dimension's n elements stops the program.
const char kSubscriptCheckText[] = R"C(
extern long q__sub(long i, size_t n, int line)
{
 if ((unsigned long) i >= n) qb__error(9, line);
 return i;
}
)C";

// MOD by a divisor that rounds to 0 stops the program.
const char kModText[] = R"C(
extern int q__mod(int a, int b, int line)
{
 if (b == 0) qb__error(11, line);
 return a % b;
}
)C";

// The line end that fgets left in s removed. A line that filled s without
// its end is longer than the string's storage: the program stops rather
// than read the rest of it as the next input.
const char kEolText[] = R"C(
extern void q__eol(char *s, FILE *f, int line)
{
 size_t n = strlen(s);
 int c;

 if (n > 0 && s[n-1] == '\n') { s[n-1] = '\0'; return; }
 if (n < LMAX-1) return;
 if ((c = getc(f)) == '\n' || c == EOF) return;
 qb__error(15, line);
}
)C";

// Integer division: both operands rounded to integers (halves to even,
// lrint in the default rounding mode), the quotient truncated toward zero.
const char kIdivText[] = R"C(
extern long IDIV(double a, double b, int line)
{
 long d = lrint(b);

 if (d == 0) qb__error(11, line);
 return lrint(a) / d;
}
)C";

// READ takes the next item of the DATA table; a number must be written as
// a numeric constant (decimal, &H hex or &O octal), else Syntax error.
const char kReadNumText[] = R"C(
extern double qb__readnum(int line__)
{
 const char *s__, *p__;
 char buf__[LMAX];
 int n__ = 0, digits__ = 0;

 if (qb__datapos >= qb__ndata) qb__error(4, line__);
 s__ = p__ = qb__data[qb__datapos++];
 if (*s__ == '\0') return 0;
 if (*p__ == '&') {
  unsigned long u__ = 0;
  int base__ = 8, d__;
  p__++;
  if (*p__ == 'H' || *p__ == 'h') { base__ = 16; p__++; }
  else if (*p__ == 'O' || *p__ == 'o') p__++;
  for (; *p__ != '\0' && *p__ != '%' && *p__ != '&'; p__++, digits__++) {
   d__ = isdigit((unsigned char)*p__) ? *p__ - '0'
     : isxdigit((unsigned char)*p__) ? toupper((unsigned char)*p__) - 'A' + 10 : 99;
   if (d__ >= base__) qb__error(2, line__);
   u__ = u__ * base__ + d__;
   if (u__ > 0xFFFFFFFFUL) qb__error(6, line__);
  }
  if (*p__ != '\0') p__++;
  if (digits__ == 0 || *p__ != '\0') qb__error(2, line__);
  if (u__ <= 0xFFFFUL) return u__ > 0x7FFFUL ? (double)u__ - 65536.0 : (double)u__;
  return u__ > 0x7FFFFFFFUL ? (double)u__ - 4294967296.0 : (double)u__;
 }
 if (*p__ == '+' || *p__ == '-') buf__[n__++] = *p__++;
 for (; isdigit((unsigned char)*p__); p__++, digits__++) buf__[n__++] = *p__;
 if (*p__ == '.') for (buf__[n__++] = *p__++; isdigit((unsigned char)*p__); p__++, digits__++) buf__[n__++] = *p__;
 if (digits__ == 0) qb__error(2, line__);
 if (*p__ == 'E' || *p__ == 'e' || *p__ == 'D' || *p__ == 'd') {
  buf__[n__++] = 'E';
  p__++;
  if (*p__ == '+' || *p__ == '-') buf__[n__++] = *p__++;
  if (!isdigit((unsigned char)*p__)) qb__error(2, line__);
  for (; isdigit((unsigned char)*p__) && n__ < LMAX - 1; p__++) buf__[n__++] = *p__;
 }
 if (*p__ == '%' || *p__ == '&' || *p__ == '!' || *p__ == '#') p__++;
 if (*p__ != '\0') qb__error(2, line__);
 buf__[n__] = '\0';
 return strtod(buf__, NULL);
}
)C";

// A number READ into an INTEGER or LONG: rounded half to even, Overflow
// outside the type's range.
const char kReadIntText[] = R"C(
extern long qb__readint(long lo__, long hi__, int line__)
{
 double v__ = qb__readnum(line__), f__, d__;

 if (v__ < (double)lo__ - 0.5 || v__ > (double)hi__ + 0.5) qb__error(6, line__);
 f__ = (double)(long)v__;
 d__ = v__ - f__;
 if (d__ > 0.5 || (d__ == 0.5 && ((long)f__ & 1))) f__ += 1;
 else if (d__ < -0.5 || (d__ == -0.5 && ((long)f__ & 1))) f__ -= 1;
 if (f__ < (double)lo__ || f__ > (double)hi__) qb__error(6, line__);
 return (long)f__;
}
)C";

const char kReadStrText[] = R"C(
extern const char *qb__readstr(int line__)
{
 if (qb__datapos >= qb__ndata) qb__error(4, line__);
 return qb__data[qb__datapos++];
}
)C";

// A STRING * n takes at most n characters and is padded with blanks.
const char kFixsetText[] = R"C(
extern void qb__fixset(char *dst__, int n__, const char *src__)
{
 int i__ = 0;

 for (; i__ < n__ && src__[i__] != '\0'; i__++) dst__[i__] = src__[i__];
 for (; i__ < n__; i__++) dst__[i__] = ' ';
 dst__[n__] = '\0';
}
)C";

// A subscript rounds half to even; one beyond any bound is out of range.
const char kSubscriptText[] = R"C(
extern long qb__subscript(double v__, int line__)
{
 double f__, d__;

 if (v__ != v__ || v__ < -2147483648.0 || v__ > 2147483647.0) qb__error(9, line__);
 f__ = (double)(long)v__;
 d__ = v__ - f__;
 if (d__ > 0.5 || (d__ == 0.5 && ((long)f__ & 1))) f__ += 1;
 else if (d__ < -0.5 || (d__ == -0.5 && ((long)f__ & 1))) f__ -= 1;
 return (long)f__;
}
)C";

// DIM and REDIM of a descriptor array: pairs of bounds, every element
// zero. A DIM that finds the array allocated is a Duplicate definition.
const char kDimText[] = R"C(
extern void qb__dim(qb__arr *a__, size_t size__, int again__, int line__, int nd__, ...)
{
 va_list ap__;
 long lo__, hi__;
 size_t total__ = 1;
 int i__;

 if (a__->p__ != NULL) {
  if (!again__) qb__error(10, line__);
  free(a__->p__);
  a__->p__ = NULL;
 }
 if (nd__ > 60) qb__error(9, line__);
 va_start(ap__, nd__);
 for (i__ = 0; i__ < nd__; i__++) {
  lo__ = qb__subscript(va_arg(ap__, double), line__);
  hi__ = qb__subscript(va_arg(ap__, double), line__);
  if (lo__ > hi__) { va_end(ap__); qb__error(9, line__); }
  a__->lo__[i__] = lo__;
  a__->n__[i__] = hi__ - lo__ + 1;
  if ((size_t)a__->n__[i__] > ((size_t)-1) / size__ / total__) { va_end(ap__); qb__error(7, line__); }
  total__ *= (size_t)a__->n__[i__];
 }
 va_end(ap__);
 a__->nd__ = nd__;
 a__->size__ = size__;
 a__->p__ = calloc(total__, size__);
 if (a__->p__ == NULL) qb__error(7, line__);
}
)C";

// The element at the subscripts, each checked against its bounds. Under
// VORN_NO_CHECKS the bounds go unchecked, as those of the C arrays do; a
// freed array and a wrong dimension count are still errors, since the
// address would be no element of any array.
const char kAtText[] = R"C(
extern char *qb__at(qb__arr *a__, int line__, int nd__, ...)
{
 va_list ap__;
 long s__;
 size_t idx__ = 0;
 int i__;

 if (a__->p__ == NULL || nd__ != a__->nd__) qb__error(9, line__);
 va_start(ap__, nd__);
 for (i__ = 0; i__ < nd__; i__++) {
  s__ = qb__subscript(va_arg(ap__, double), line__) - a__->lo__[i__];
#ifndef VORN_NO_CHECKS
  if (s__ < 0 || s__ >= a__->n__[i__]) { va_end(ap__); qb__error(9, line__); }
#endif
  idx__ = idx__ * (size_t)a__->n__[i__] + (size_t)s__;
 }
 va_end(ap__);
 return a__->p__ + idx__ * a__->size__;
}
)C";

const char kBoundText[] = R"C(
extern long qb__bound(qb__arr *a__, int d__, int upper__, int line__)
{
 if (a__->p__ == NULL || d__ < 1 || d__ > a__->nd__) qb__error(9, line__);
 return upper__ ? a__->lo__[d__-1] + a__->n__[d__-1] - 1 : a__->lo__[d__-1];
}
)C";

const char kEraseText[] = R"C(
extern void qb__erase(qb__arr *a__)
{
 free(a__->p__);
 a__->p__ = NULL;
}
)C";

// LINE with coordinates that are not small literals: the segment is cut
// to the part inside +-16000 before it reaches the short points of ixline,
// so a far end is not wrapped into another direction.
const char kXyLineText[] = R"C(
extern void xy__line(double x1, double y1, double x2, double y2)
{
 double dx = x2 - x1, dy = y2 - y1, t0 = 0, t1 = 1, r, p[4], q[4];
 int i;

 if (x1 != x1 || y1 != y1 || x2 != x2 || y2 != y2) return;
 p[0] = -dx; q[0] = x1 + 16000; p[1] = dx; q[1] = 16000 - x1;
 p[2] = -dy; q[2] = y1 + 16000; p[3] = dy; q[3] = 16000 - y1;
 for (i = 0; i < 4; i++) {
  if (p[i] == 0) { if (q[i] < 0) return; continue; }
  r = q[i] / p[i];
  if (p[i] < 0) { if (r > t1) return; if (r > t0) t0 = r; }
  else { if (r < t0) return; if (r < t1) t1 = r; }
 }
 xy__pos[1][0] = (short)(x1 + t0 * dx); xy__pos[1][1] = (short)(y1 + t0 * dy);
 xy__pos[0][0] = (short)(x1 + t1 * dx); xy__pos[0][1] = (short)(y1 + t1 * dy);
 ixline(2, xy__pos);
}
)C";

const RuntimeRoutine kRoutines[] = {
    {"SPACE_S", Routine::SPACE_S, "extern char  *SPACE_S(int);", kSpaceText, false, true},
    {"MID_S", Routine::MID_S, "extern char  *MID_S(char *, int, int);", kMidText, false, true},
    {"LEFT_S", Routine::LEFT_S, "extern char  *LEFT_S(char *, int);", kLeftText, false, true},
    {"RIGHT_S", Routine::RIGHT_S, "extern char  *RIGHT_S(char *, int);", kRightText, false, true},
    {"STR_S", Routine::STR_S, "extern char  *STR_S(double);", kStrText},
    {"CHR_S", Routine::CHR_S, "extern char  *CHR_S(int);", kChrText, false, true},
    {"ASC", Routine::ASC, "extern long   ASC(char *);", kAscText, false, true},
    {"VAL", Routine::VAL, "extern double VAL(char *);", kValText},
    {"LEN", Routine::LEN, "extern int    LEN(char *);", kLenText},
    {"SGN", Routine::SGN, "extern double SGN(double);", kSgnText},
    {"Int", Routine::Int, "extern long   Int(double);", kIntText},
    {"Nint", Routine::Nint, "extern long   Nint(double);", kNintText, false, true},
    {"eof", Routine::eof, "extern int    eof(FILE *);", kEofText, false, true},
    {"COMMAND_S", Routine::COMMAND_S,
     "extern char  *COMMAND_S(int, char *argv[]);\nstatic int    q__argc;\nstatic char **q__argv;",
     kCommandText},
    {"DBL", std::nullopt, "extern double DBL(double);", kDblText},
    {"RND", Routine::RND, "extern double  RND(double);", kRndText},
    {"RANDOMIZE", Routine::RANDOMIZE, "extern void    RANDOMIZE(long);", kRandomizeText},
    {"qb__clock", Routine::CLOCK,
     "extern double qb__clock(void);\nextern struct tm *qb__tm(void);\n"
     "static void   qb__clockto(struct tm *, int);\nstatic int    qb__digits(const char **, int, int *);\n"
     "extern void   DATE_SET(const char *, int);\nextern void   TIME_SET(const char *, int);",
     kClockText, false, true},
    {"TIMER", Routine::TIMER, "extern float  TIMER(void);", kTimerText},
    {"DATE_S", Routine::DATE_S, "extern char  *DATE_S(int);", kDateText},
    {"TIME_S", Routine::TIME_S, "extern char  *TIME_S(int);", kTimeText},
    {"INKEY_S", Routine::INKEY_S, "extern char  *INKEY_S(void);", kInkeyText},
    {"keybd__init", Routine::INKEY_S,
     "extern int    system_mode(void);\n"
     "extern int    input_mode(void);\n"
     "extern int    keybd__init(void);",
     kTerminalText, true},
    {"INPUT", Routine::INPUT, "extern char  *INPUT(const char*, int);", kInputText, false, true},
    {"COLOR", Routine::COLOR, "extern int    COLOR(int fg, int bg);", kColorText},
    {"CLS", Routine::CLS, "extern int    CLS(int n_int);", kClsText},
    {"EXISTS", Routine::EXISTS, "extern int    EXISTS(char *);", kExistsText},
    {"CAT_S", Routine::CAT_S, "extern char  *CAT_S(int, ...);", kCatText, false, true},
    {"xy__line", Routine::XY_LINE, "extern void   xy__line(double, double, double, double);",
     kXyLineText},
    {"IDIV", Routine::IDIV, "extern long   IDIV(double, double, int);", kIdivText, false, true},
    {"qb__error", Routine::qb_error, "extern void qb__error(int, int);", kErrorText},
    // The line noted for qb__error, which defines it.
    {"qb__ln", Routine::q_line, "extern int    qb__ln;", ""},
    {"s__join", Routine::s_join,
     "extern void s__join(char *, int, int, ...);\nextern void s__append(char *, int, int, ...);",
     kJoinText, false, true},
    {"s__append1", Routine::s_append1, "static void s__append1(char *, int, const char *);",
     kAppendOneText, false, true},
    {"q__eol", Routine::q_eol, "extern void q__eol(char *, FILE *, int);", kEolText, false, true},
    {"q__mod", Routine::q_mod, "extern int q__mod(int, int, int);", kModText, false, true},
    {"q__int", Routine::q_int, "extern int q__int(double, int);\nextern long q__lng(double, int);\n"
     "extern int q__intl(long, int);\nextern long q__lngl(long, int);",
     kRangeText, false, true},
    {"q__dz", Routine::q_dz, "extern int q__dz(double, int);\nextern double q__dv(double, double, int);", kDivisionText, false, true},
    {"q__inr", Routine::q_inr, "extern int q__inr(long, long, long);\nextern void q__rng(long, long, long, int);",
     kInputRangeText, false, true},
    {"q__sub", Routine::q_sub, "extern long q__sub(long, size_t, int);", kSubscriptCheckText, false, true},
    {"qb__readnum", Routine::READ, "extern double qb__readnum(int);", kReadNumText, false, true},
    {"qb__readint", Routine::READ, "extern long   qb__readint(long, long, int);", kReadIntText, false, true},
    {"qb__readstr", Routine::READ, "extern const char *qb__readstr(int);", kReadStrText, false, true},
    {"qb__fixset", Routine::FIXSET, "extern void qb__fixset(char *, int, const char *);", kFixsetText},
    {"qb__subscript", Routine::ARRAY, "extern long qb__subscript(double, int);", kSubscriptText, false, true},
    {"qb__dim", Routine::ARRAY, "extern void qb__dim(qb__arr *, size_t, int, int, int, ...);", kDimText, false, true},
    {"qb__at", Routine::ARRAY, "extern char *qb__at(qb__arr *, int, int, ...);", kAtText, false, true},
    {"qb__bound", Routine::ARRAY, "extern long qb__bound(qb__arr *, int, int, int);", kBoundText, false, true},
    {"qb__erase", Routine::ARRAY, "extern void qb__erase(qb__arr *);", kEraseText},
    {"UCASE_S", Routine::UCASE_S, "extern char  *UCASE_S(char *);", kUcaseText},
    {"LCASE_S", Routine::LCASE_S, "extern char  *LCASE_S(char *);", kLcaseText},
    {"LTRIM_S", Routine::LTRIM_S, "extern char  *LTRIM_S(char *);", kLtrimText},
    {"RTRIM_S", Routine::RTRIM_S, "extern char  *RTRIM_S(char *);", kRtrimText},
    {"INSTR", Routine::INSTR, "extern int    INSTR(int, char *, char *);", kInstrText, false, true},
    {"STRING_S", Routine::STRING_S, "extern char  *STRING_S(int, char *);", kStringText, false, true},
    {"STRING_N_S", Routine::STRING_N_S, "extern char  *STRING_N_S(int, int);", kStringNText, false,
     true},
    {"HEX_S", Routine::HEX_S, "extern char  *HEX_S(double);", kHexText, false, true},
    {"OCT_S", Routine::OCT_S, "extern char  *OCT_S(double);", kOctText, false, true},
    {"MID_SET", Routine::MID_SET, "extern void   MID_SET(char *, int, int, char *);", kMidSetText,
     false, true},
    {"FIX", Routine::FIX, "extern double FIX(double);", kFixText},
    {"CLNG", Routine::CLNG, "extern long   CLNG(double);", kClngText, false, true},
    {"CSNG", Routine::CSNG, "extern float  CSNG(double);", kCsngText},
    {"CDBL", Routine::CDBL, "extern double CDBL(double);", kCdblText},
    {"Sqr", Routine::Sqr, "extern double Sqr(double);", kSqrText, false, true},
    {"Log", Routine::Log, "extern double Log(double);", kLogText, false, true},
    {"Exp", Routine::Exp, "extern double Exp(double);", kExpText, false, true},
    {"USING", Routine::USING,
     "extern void   USING_begin(char *);\nextern void   USING_str(FILE *, char *);\n"
     "extern void   USING_num(FILE *, double, int);\nextern void   USING_end(FILE *, int);\n"
     "static size_t USING_field(size_t, int *, size_t *);",
     kUsingText, false, true},
    {"WRITE_num", Routine::WRITE_num, "extern char  *WRITE_num(double, int);", kWriteNumText},
    {"CURSOR", Routine::CURSOR,
     "extern int    qb__row, qb__col;\nextern int    qb__printf(const char *, ...);\n"
     "extern void   qb__tab(int);\nextern int    CSRLIN(void);\nextern int    POS(int);\n"
     "extern void   LOCATE_at(int, int, int);",
     kCursorText, false, true},
    {"SPC_S", Routine::SPC_S, "extern char  *SPC_S(int);", kSpcText},
    {"qb__viewprint", Routine::VIEWPRINT,
     "extern int    qb__viewprint(int, int, int);\nextern int    qb__viewcls(int);",
     kViewPrintText, false, true},
    {"INPUT_S", Routine::INPUT_S,
     "extern char  *INPUT_S(int);\nextern char  *INPUT_F_S(int, FILE *);", kInputCharsText,
     false, true},
    {"ONERROR", Routine::ONERROR,
     "extern jmp_buf qb__jb;\nextern int    qb__inerr, qb__esi, qb__si, qb__erl, qb__handler;\n"
     "extern void   qb__onerror(int);\nextern int    ERR(void);\nextern int    ERL(void);",
     kOnErrorText, false, true},
    {"ERRFRAMES", Routine::ERRFRAMES,
     "struct e__fr { struct e__fr *up; jmp_buf jb; };\nextern struct e__fr *e__top;\n"
     "extern int    qb__nest, qb__rs, qb__to;\nextern int    qb__nested(int, char *[]);\n"
     "extern void   qb__onerror_f(int);\n"
     "extern void   qb__back(int);\nextern void   qb__unwind(int);",
     kErrorFramesText, false, true},
    {"FILESYS", Routine::FILESYS,
     "extern void   KILL_F(char *);\nextern void   NAME_F(char *, char *);\n"
     "extern void   MKDIR_F(char *);\nextern void   RMDIR_F(char *);\n"
     "extern void   CHDIR_F(char *);",
     kFileSystemText, false, true},
    {"RECORDS", Routine::RECORDS,
     "extern long   qb__reclen[256];\nextern FILE  *qb__openrw(const char *);\n"
     "extern void   qb__put(FILE *, long, double, const void *, size_t);\n"
     "extern void   qb__get(FILE *, long, double, void *, size_t);\n"
     "extern void   qb__put_s(FILE *, long, double, const char *);\n"
     "extern void   qb__get_s(FILE *, long, double, char *);\nextern long   LOF_F(FILE *);\n"
     "extern void   qb__seek(FILE *, int, double, int);\nextern long   SEEK_F(FILE *, int);\n"
     "extern long   LOC_F(FILE *, int);\nextern int    qb__eof(FILE *, int);",
     kRecordsText, false, true},
    {"FILETABLE", Routine::FILETABLE,
     "extern FILE  *qb__fp[256];\nextern int    qb__fno(double, int);\n"
     "extern FILE  *qb__file(double, int);\nextern int    qb__fnew(double, int);\n"
     "extern int    FREEFILE(void);\nextern void   qb__close(double, int);\n"
     "extern void   qb__closeall(void);",
     kFileTableText, false, true},
    {"ENVIRON_S", Routine::ENVIRON_S,
     "extern char  *ENVIRON_S(char *);\nextern char  *ENVIRON_N_S(int);", kEnvironText, false,
     true},
    {"qb__values", Routine::qb_values,
     "extern int qb__int(long, int);\nextern long qb__lng(double, int);\n"
     "extern int qb__cint(double, int);\nextern long qb__lr(double, int);\n"
     "extern long qb__idiv(double, double, int);\nextern long qb__mod(double, double, int);\n"
     "extern double qb__div(double, double, int);\nextern double qb__sng(double, int);",
     kQbValuesText, false, true},
    {"qb__print", Routine::qb_print,
     "extern char *qb__fmt(char *, double, int);\nextern char *qb__str(double, int);\n"
     "extern char *qb__wstr(double, int);\n"
     "extern int *qb__fcol(FILE *);\nextern void qb__setcol(FILE *, int);\n"
     "extern void qb__nl(FILE *);\nextern void qb__ps(FILE *, const char *);\n"
     "extern void qb__pn(FILE *, double, int);\nextern void qb__zone(FILE *);\n"
     "extern void qb__ftab(FILE *, int);\nextern void qb__fspc(FILE *, int);\n"
     "extern void qb__write(FILE *, const char *, ...);\n"
     "extern int qb__uputc(int, FILE *);\nextern int qb__uputs(const char *, FILE *);",
     kQbPrintText, false, true},
    {"qb__input", Routine::qb_input,
     "extern int qb__input(const char *, const char *, ...);\n"
     "extern void qb__finput(FILE *, int, const char *, ...);",
     kQbInputText, false, true},
    {"s__frame", Routine::qb_frame,
     "extern void *s__frame(int);\nextern void s__unframe(void *);\n"
     "extern void s__frames_free(void);\nextern char *s__own(char *, char *);",
     kQbFrameText, false, true},
    {"LSET_S", Routine::LSET_S, "extern void   LSET_S(char *, int, const char *, int);", kLsetText},
    {"qb__pow", Routine::q_pow, "extern double qb__pow(double, double, int);", kQbPowerText, false,
     true},
};

// DBL is declared after TIMER.
const char* const kDeclarationOrder[] = {
    "SPACE_S", "MID_S", "LEFT_S", "RIGHT_S", "STR_S",  "CHR_S",  "ASC",
    "VAL",     "LEN",   "SGN",    "Int",     "Nint",   "eof",    "COMMAND_S",
    "RND",     "RANDOMIZE", "qb__clock", "TIMER", "DBL",  "DATE_S", "TIME_S", "INKEY_S", "keybd__init",
    "INPUT",   "COLOR", "CLS",    "EXISTS",  "CAT_S", "xy__line", "IDIV", "qb__error", "qb__ln", "qb__readnum",
    "qb__readint", "qb__readstr", "qb__fixset", "qb__subscript", "qb__dim", "qb__at",
    "qb__bound", "qb__erase",
    "UCASE_S", "LCASE_S", "LTRIM_S", "RTRIM_S", "INSTR", "STRING_S", "STRING_N_S", "HEX_S",
    "OCT_S", "MID_SET", "FIX", "CLNG", "CSNG", "CDBL", "Sqr", "Log", "Exp", "USING",
    "WRITE_num", "CURSOR", "SPC_S", "INPUT_S", "ENVIRON_S",
    "qb__values", "qb__print", "qb__input", "s__frame",
    "s__join", "s__append1", "q__sub", "q__mod", "q__eol", "q__int", "q__dz", "q__inr",
    "ONERROR", "ERRFRAMES", "FILESYS", "RECORDS", "FILETABLE", "qb__viewprint", "LSET_S", "qb__pow",
};

}  // namespace

std::span<const RuntimeRoutine> runtimeRoutines() { return kRoutines; }
std::span<const char* const> declarationOrder() { return kDeclarationOrder; }

}  // namespace vorn
