REM Arithmetic: BASIC's division, integer rounding on assignment, ^, MOD
REM and calls whose arguments hold operators.
REM expect:  3.5 
REM expect:  3.5 
REM expect:  4 
REM expect:  2 
REM expect: -4 
REM expect:  1024 
REM expect:  1 
REM expect:  13 
REM expect:  5 
REM expect:  2 
REM expect:  7 
REM expect:  8 
REM expect: bc
REM expect:  2 
REM expect:  0.25 
REM expect: true
REM expect:  1  0 
A% = 7
B% = 2
PRINT 7 / 2
PRINT A% / B%
X% = 7 / 2
PRINT X%
Y% = 5 / 2
PRINT Y%
Y% = -7 / B%
PRINT Y%
PRINT 2 ^ 10
PRINT A% MOD 3
PRINT 3 * 4 + 1
Z = 2.5 * 2
PRINT Z
PRINT MIN(A%, B%)
PRINT MAX(A%, B%)
PRINT MAX(2 ^ 3, 5)
PRINT MID$("abcdef", 7 MOD 3 + 1, 2)
PRINT MIN(7 MOD 4, 2)
Q = 1 / 4
PRINT Q
T% = A% > B% AND B% > 1
IF T% THEN PRINT "true"
F$ = "arithmetic.bas"
PRINT EXISTS(F$); EXISTS("none.txt")
