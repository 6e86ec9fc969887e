REM -Q: what a QuickBASIC user sees first: number formats, zones,
REM comparisons as -1, bitwise AND, MOD, CINT, single literals, INPUT #.
REM options: -Q
REM expect:  .5 -.25  .5
REM expect:  1            -2             3 
REM expect:  .3333333333333333 
REM expect: -1 
REM expect: -1 -5 
REM expect:  2 -1  4 
REM expect: -1 
REM expect:  2  4 
REM expect: abcdefghijklmnop            x
REM expect: eq
REM expect: player 1| 1.5 
PRINT .5; -.25; STR$(.5)
PRINT 1, -2, 3
D# = 1 / 3: PRINT D#
PRINT 5 > 3
X = 20: T = (X > 10): PRINT T; (X > 1) * 5
FLAGS = 3: IF FLAGS AND 4 THEN PRINT "taken"
PRINT 6 AND 3; NOT 0; 5 XOR 1
PRINT -7 MOD 3
PRINT CINT(2.5); CINT(3.5)
PRINT "abcdefghijklmnop", "x"
X = .1 + .2: IF X = .3 THEN PRINT "eq"
OPEN "qb_rows.tmp" FOR OUTPUT AS #1: PRINT #1, "player 1 , 1.5": CLOSE #1
OPEN "qb_rows.tmp" FOR INPUT AS #1: INPUT #1, N$, S: CLOSE #1: PRINT N$; "|"; S
