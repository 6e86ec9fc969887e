REM CONST: several in one statement, values that are expressions of
REM numbers and earlier constants.
CONST PI = 3.14159, TWOPI = PI * 2
CONST MAXN = 100, LIMIT = MAXN * 1000, HALF = 7 / 2
CONST FALSE = 0, TRUE = NOT FALSE
CONST TITLE$ = "Report"
PRINT TWOPI
REM expect:  6.28318 
PRINT LIMIT; HALF
REM expect:  100000  3.5 
PRINT TRUE; FALSE
REM expect: -1  0 
PRINT TITLE$
REM expect: Report
X = 10 / MAXN + TWOPI
PRINT X
REM expect:  6.38318 
CONST MAXDIM% = 250, TTL$ = "t"
DIM A(MAXDIM)
A(MAXDIM) = 2
PRINT MAXDIM; A(250); TTL; TTL$
REM expect:  250  2 tt
