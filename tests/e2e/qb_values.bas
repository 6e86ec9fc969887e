REM -Q: QuickBASIC's values: comparisons are -1 or 0, logic is bitwise on
REM integers, \ and MOD round their operands and truncate toward zero,
REM conversions to integers round halves to even, literals have their types.
REM options: -Q
REM expect: -1  0 -1 
REM expect: -1 -5 
REM expect: not taken
REM expect: bitwise and of a comparison
REM expect:  2 -1  4 
REM expect:  1  7  6 -6 -7 -5 -3 
REM expect: -1 -1 -1 
REM expect: in range
REM expect: -1  1  2 -1 
REM expect:  3.5  3 -3  4  3 -3276 
REM expect:  2  4 -2  0  2 
REM expect:  2  4 -2  2 
REM expect:  4 
REM expect: eq
REM expect:  0 -1 
REM expect:  64 -4  .0625  1.414214  2.5 
REM expect:  32768  36000 -1  32767  65535 
REM expect:  1  2  3 
REM expect:  5 
REM expect:  6  4 
REM expect: one
PRINT 5 > 3; 5 < 3; 2 = 2
X = 20: T = (X > 10): PRINT T; (X > 1) * 5
FLAGS = 3: IF FLAGS AND 4 THEN PRINT "taken" ELSE PRINT "not taken"
A = 1: B = 2: IF A AND B THEN PRINT "wrong"
IF A AND B = 2 THEN PRINT "bitwise and of a comparison"
PRINT 6 AND 3; NOT 0; 5 XOR 1
PRINT 5 AND 3; 5 OR 3; 5 XOR 3; NOT 5; 5 EQV 3; 5 IMP 3; NOT 1.5
PRINT (2 > 1) AND (3 > 2); (2 > 1) OR (1 > 2); NOT (1 > 2)
IF X > 10 AND NOT X > 30 OR X = 0 THEN PRINT "in range"
PRINT -7 MOD 3; 7 MOD -3; 10.4 MOD 4; -7 MOD -3
PRINT 7 / 2; 7 \ 2; -7 \ 2; 7.5 \ 2; 6.5 \ 2; -32768.499 \ 10
PRINT CINT(2.5); CINT(3.5); CINT(-2.5); CINT(.5); CINT(1.5)
I% = 2.5: J% = 3.5: K% = -2.5: L& = 1.5: PRINT I%; J%; K%; L&
N% = 7 / 2: PRINT N%
X = .1 + .2: IF X = .3 THEN PRINT "eq"
PRINT .1 = .1#; .5 = .5#
PRINT 2 ^ 3 ^ 2; -2 ^ 2; 4 ^ -2; 2 ^ .5; 3 + 6 / 12 * 3 - 2
PRINT 32767& + 1; 6& * 6000; &HFFFF; &H7FFF; &HFFFF&
FOR K% = 1 TO 7 \ 2: PRINT K%;: NEXT: PRINT
X = 4: WHILE (X AND 1) = 0: X = X + 1: WEND: PRINT X
N% = 7
DO
N% = N% - 1
LOOP UNTIL N% AND 4
M% = 0
DO UNTIL M% AND 4
M% = M% + 1
LOOP
PRINT N%; M%
SELECT CASE N% MOD 5
CASE 1
PRINT "one"
CASE ELSE
PRINT "else"
END SELECT
