// C text of the program's clock, which TIMER, DATE$ and TIME$ read: the
// system's time with its fraction of a second, moved by what the program
// assigns to DATE$ and TIME$. The program never sets the system's clock;
// its later readings follow the assigned date and time.
#include "runtime_text/library_texts.h"

namespace vorn {

const char kClockText[] = R"C(
static double qb__toff = 0;

extern double qb__clock(void)
{
 struct timeval tv;

 gettimeofday(&tv, NULL);
 return (double) tv.tv_sec + tv.tv_usec / 1e6 + qb__toff;
}

extern struct tm *qb__tm(void)
{
 time_t whole = (time_t) qb__clock();

 return localtime(&whole);
}

/* Moves the clock to the local time *tp, keeping its fraction; a day
   that the month has not (mktime would move it on) is an error. */
static void qb__clockto(struct tm *tp, int line)
{
 double now = qb__clock();
 int day = tp->tm_mday;
 time_t target;

 tp->tm_isdst = -1;
 target = mktime(tp);
 if (target == (time_t) -1 || tp->tm_mday != day) qb__error(5, line);
 qb__toff += (double) target - (double) (time_t) now;
}

/* The number of at most `most` digits at *s, or -1; *s moves past it. */
static int qb__digits(const char **s, int most, int *count)
{
 int v = 0;

 for (*count = 0; isdigit((unsigned char) **s); (*s)++) {
  if (++*count > most) return -1;
  v = v * 10 + (**s - '0');
 }
 return *count > 0 ? v : -1;
}

/* DATE$ = "mm-dd-yy", "mm-dd-yyyy", or the same with slashes. */
extern void DATE_SET(const char *s_S, int line)
{
 const char *s = s_S;
 int m, d, y, n;
 char sep;
 struct tm tm = *qb__tm();

 m = qb__digits(&s, 2, &n);
 sep = *s;
 if (m < 0 || (sep != '-' && sep != '/')) qb__error(5, line);
 s++;
 d = qb__digits(&s, 2, &n);
 if (d < 0 || *s++ != sep) qb__error(5, line);
 y = qb__digits(&s, 4, &n);
 if (y < 0 || *s != '\0' || (n != 2 && n != 4)) qb__error(5, line);
 if (n == 2) y += 1900;
 if (m < 1 || m > 12 || d < 1 || d > 31 || y < 1980 || y > 2099) qb__error(5, line);
 tm.tm_mon = m - 1;
 tm.tm_mday = d;
 tm.tm_year = y - 1900;
 qb__clockto(&tm, line);
}

/* TIME$ = "hh", "hh:mm" or "hh:mm:ss". */
extern void TIME_SET(const char *s_S, int line)
{
 const char *s = s_S;
 int v[3] = {0, 0, 0}, k, n;
 struct tm tm = *qb__tm();

 for (k = 0; k < 3; k++) {
  if ((v[k] = qb__digits(&s, 2, &n)) < 0) qb__error(5, line);
  if (*s == '\0') break;
  if (*s++ != ':' || k == 2) qb__error(5, line);
 }
 if (v[0] > 23 || v[1] > 59 || v[2] > 59) qb__error(5, line);
 tm.tm_hour = v[0];
 tm.tm_min = v[1];
 tm.tm_sec = v[2];
 qb__clockto(&tm, line);
}
)C";

}  // namespace vorn
