REM A PRINT list is evaluated from left to right: a FUNCTION or DEF FN
REM that changes a variable changes what the items after it print, not
REM the ones before, on the screen and in a file.
REM expect:  2  3  4 
REM expect: a 5 b 5 
REM expect:  5  6  6 
REM expect: [x][xx]-xx
REM expect:  6  12 
REM expect:  7  8  8 
REM sanitize: yes
DECLARE FUNCTION Nxt% ()
DECLARE FUNCTION Grow$ ()
DIM SHARED Seed%, T$
DEF FNTwice (A) = A * 2
Seed% = 1
PRINT Nxt%; Nxt%; Nxt%
PRINT "a"; Nxt%; "b"; Seed%
PRINT Seed%; Nxt%; Seed%
PRINT "["; Grow$; "]["; Grow$; "]-"; T$
PRINT Seed%; FNTwice(Seed%)
OPEN "order.txt" FOR OUTPUT AS #1
PRINT #1, Nxt%; Nxt%; Seed%
CLOSE #1
OPEN "order.txt" FOR INPUT AS #1
LINE INPUT #1, L$
CLOSE #1
KILL "order.txt"
PRINT L$
END

FUNCTION Grow$
T$ = T$ + "x"
Grow$ = T$
END FUNCTION

FUNCTION Nxt%
Seed% = Seed% + 1
Nxt% = Seed%
END FUNCTION
