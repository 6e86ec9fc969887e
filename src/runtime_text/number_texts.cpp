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

}  // namespace vorn
