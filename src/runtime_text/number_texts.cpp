// C texts of the number library: conversions that round half to even and
// check their range, and the math functions whose argument QuickBASIC
// checks (error 5 for SQR and LOG, error 6 for EXP).
#include "runtime_text/library_texts.h"

namespace vorn {

const char kFixText[] = R"C(
extern double FIX(double x)
{
 return x < 0 ? ceil(x) : floor(x);
}
)C";

const char kClngText[] = R"C(
extern long CLNG(double x)
{
 double r = floor(x);

 if (x - r > .5 || (x - r == .5 && fmod(r, 2) != 0)) r += 1;
 if (r < -2147483648.0 || r > 2147483647.0) qb__error(6, 0);
 return (long) r;
}
)C";

const char kCsngText[] = R"C(
extern float CSNG(double x)
{
 return (float) x;
}
)C";

const char kCdblText[] = R"C(
extern double CDBL(double x)
{
 return x;
}
)C";

const char kSqrText[] = R"C(
extern double Sqr(double x)
{
 if (x < 0) qb__error(5, 0);
 return sqrt(x);
}
)C";

const char kLogText[] = R"C(
extern double Log(double x)
{
 if (x <= 0) qb__error(5, 0);
 return log(x);
}
)C";

const char kExpText[] = R"C(
extern double Exp(double x)
{
 if (x > 709.78) qb__error(6, 0);
 return exp(x);
}
)C";

// An integer target takes a value rounded half to even; one outside the
// target's range is the overflow error (a NaN is outside every range). A
// value that is already an integer is only checked (q__intl, q__lngl).
const char kRangeText[] = R"C(
extern int q__int(double v, int line)
{
 double r = rint(v);

 if (!(r >= -32768.0 && r <= 32767.0)) qb__error(6, line);
 return (int) r;
}

extern long q__lng(double v, int line)
{
 double r = rint(v);

 if (!(r >= -2147483648.0 && r <= 2147483647.0)) qb__error(6, line);
 return (long) r;
}

extern int q__intl(long v, int line)
{
 if (v < -32768L || v > 32767L) qb__error(6, line);
 return (int) v;
}

extern long q__lngl(long v, int line)
{
 if (v < -2147483647L - 1 || v > 2147483647L) qb__error(6, line);
 return v;
}
)C";

// The divisor of a / that is 0: 0 / 0 is the overflow error, any other
// dividend the division-by-zero error.
const char kDivisionText[] = R"C(
extern int q__dz(double a, int line)
{
 qb__error(a == 0 ? 6 : 11, line);
 return 1;
}

extern double q__dv(double b, double a, int line)
{
 if (b == 0) q__dz(a, line);
 return b;
}
)C";

// INPUT into an integer variable: a number outside its range says
// "Overflow", and the line is asked for again; INPUT # stops with the
// overflow error.
const char kInputRangeText[] = R"C(
extern int q__inr(long v, long low, long high)
{
 if (v >= low && v <= high) return 0;
 printf("Overflow\n");
 return 1;
}

extern void q__rng(long v, long low, long high, int line)
{
 if (v < low || v > high) qb__error(6, line);
}
)C";

}  // namespace vorn
