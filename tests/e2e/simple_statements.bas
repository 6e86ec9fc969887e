REM SWAP of numbers, strings and array elements; hexadecimal and octal
REM literals; BEEP, SLEEP; SYSTEM ends the program.
REM expect:  2  1 
REM expect: b a
REM expect:  30  10 
REM expect:  31  255 -1  65535  15  15 
REM expect: -32768  65536 
REM expect: slept
A% = 1: B% = 2
SWAP A%, B%
PRINT A%; B%
X$ = "a": Y$ = "b"
SWAP X$, Y$
PRINT X$; " "; Y$
DIM V(3)
V(1) = 10: V(3) = 30
SWAP V(1), V(3)
PRINT V(1); V(3)
CONST MASK% = &HFF
PRINT &H1F; MASK%; &HFFFF; &HFFFF&; &O17; &17
BEEP
PRINT &H8000; &H10000
SLEEP 1
PRINT "slept"
SYSTEM
PRINT "not here"
