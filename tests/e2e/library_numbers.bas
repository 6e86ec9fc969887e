REM Number functions: FIX truncates, INT floors, CINT and CLNG round half
REM to even; the math functions in single precision.
REM expect: -2  2 -3  2 
REM expect:  2  4 -2  2  70000 -4 
REM expect:  3 -1  0  1  4  1  0  3.141593 
REM expect:  1.5  1.333333333333333 
REM expect:  8  4 
PRINT FIX(-2.5); FIX(2.7); INT(-2.5); INT(2.7)
PRINT CINT(2.5); CINT(3.5); CINT(-2.5); CLNG(2.5); CLNG(70000.5); CLNG(-3.5)
PRINT ABS(-3); SGN(-2); SGN(0); SGN(5); SQR(16); EXP(0); LOG(1); 4 * ATN(1)
X# = CDBL(4) / 3
PRINT CSNG(1.5); CDBL(X#)
PRINT SIN(0) + COS(0) * 8; TAN(0) + 4
