REM WRITE and WRITE #n: commas between the items, strings in quotes,
REM numbers without blanks and without a zero before the point.
REM expect: 1,-2.5,"a b",.5,1E+07,"",32767
REM expect: "xy",-.25,7
REM expect: 
REM expect: "Smith, J",42,-1.5
WRITE 1, -2.5, "a b", .5, 1E7, "", 32767
A$ = "x"
N% = 7
WRITE A$ + "y", -.25, N%
WRITE
OPEN "write.txt" FOR OUTPUT AS #1
WRITE #1, "Smith, J", 42, -1.5
CLOSE #1
OPEN "write.txt" FOR INPUT AS #1
LINE INPUT #1, L$
CLOSE #1
PRINT L$
