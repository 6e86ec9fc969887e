// C texts of the console's cursor: a program that asks where the cursor
// is (TAB, POS, CSRLIN) prints through qb__printf, which follows the row
// and the column of everything PRINT writes; LOCATE and CLS set them.
#include "runtime_text/library_texts.h"

namespace vorn {

const char kCursorText[] = R"C(
int qb__row = 1, qb__col = 1;

extern int qb__printf(const char *f, ...)
{
 static char b[LMAX * 8];
 char *text = b;
 va_list ap;
 int n;
 const char *p;

 va_start(ap, f);
 n = vsnprintf(b, sizeof b, f, ap);
 va_end(ap);
 if (n < 0) return n;
 if ((size_t) n >= sizeof b) {
  if ((text = malloc((size_t) n + 1)) == NULL) qb__error(7, -1);
  va_start(ap, f);
  vsnprintf(text, (size_t) n + 1, f, ap);
  va_end(ap);
 }
 fputs(text, stdout);
 for (p = text; *p; p++) {
  if (*p == '\n') { qb__col = 1; if (qb__row < 25) qb__row++; }
  else if (qb__col < 80) qb__col++;
  else { qb__col = 1; if (qb__row < 25) qb__row++; }
 }
 if (text != b) free(text);
 return n;
}

/* TAB(n): to column n, on the next line when the cursor is past it. */
extern void qb__tab(int n)
{
 if (n < 1) n = 1;
 if (n > 80) n = 1 + (n - 1) % 80;
 if (qb__col > n) qb__printf("\n");
 while (qb__col < n) qb__printf(" ");
}

extern int CSRLIN(void)
{
 return qb__row;
}

extern int POS(int n)
{
 (void) n;
 return qb__col;
}

/* LOCATE [row] [, [col] [, cursor]]: -1 keeps a value. */
extern void LOCATE_at(int row, int col, int cursor)
{
 if (row == -1) row = qb__row;
 if (col == -1) col = qb__col;
 if (row < 1 || row > 25 || col < 1 || col > 80) qb__error(5, 0);
 qb__row = row;
 qb__col = col;
 printf("\033[%d;%dH", row, col);
 if (cursor == 0) printf("\033[?25l");
 if (cursor == 1) printf("\033[?25h");
}
)C";

// SPC(n) inside PRINT: n blanks.
const char kSpcText[] = R"C(
extern char *SPC_S(int n)
{
 if (++j__S == W__SLOTS) j__S=0;
 if (n < 0) n = 0;
 if (n > LMAX-1) n = LMAX-1;
 memset(w__S[j__S], ' ', n);
 w__S[j__S][n] = '\0';
 return w__S[j__S];
}
)C";

// VIEW PRINT [top TO bottom] on the terminal: its scrolling region, the
// cursor on the region's first row; CLS then clears the region's rows
// (CLS 0 and 1 the whole screen). A program that ends inside a region
// gives the terminal back whole, the cursor where it was.
const char kViewPrintText[] = R"C(
static int qb__vtop = 1, qb__vbottom = 25;

static void qb__viewend(void)
{
 printf("\033" "7\033[r\033" "8");
 fflush(stdout);
}

extern int qb__viewprint(int top, int bottom, int line)
{
 static int ending;
 if (top == -1 && bottom == -1) {
  top = 1;
  bottom = 25;
  printf("\033[r");
 } else {
  if (top < 1 || bottom > 25 || top > bottom) qb__error(5, line);
  printf("\033[%d;%dr", top, bottom);
  if (!ending) ending = atexit(qb__viewend) == 0;
 }
 qb__vtop = top;
 qb__vbottom = bottom;
 printf("\033[%d;1H", top);
 return top;
}

extern int qb__viewcls(int what)
{
 int row;
 if (what == 0 || what == 1 || (qb__vtop == 1 && qb__vbottom == 25)) {
  printf("\033[2J");
 } else {
  for (row = qb__vtop; row <= qb__vbottom; row++) printf("\033[%d;1H\033[2K", row);
 }
 printf("\033[%d;1H", qb__vtop);
 return qb__vtop;
}
)C";

}  // namespace vorn
