REM -Q: WRITE writes QuickBASIC's values in QuickBASIC's digits: no blanks,
REM no leading zero, comparisons as -1, 7 digits for a single, 16 and D for
REM a double, the types of the literals; on the screen and in a file.
REM options: -Q
REM expect: 1,-2.5,"a b",.5,1E+07,"",32767
REM expect: -1,2,.3333333333333333,.00001,1.234568E+07,-.25,1D+20,.3,300000
REM expect: 0,-3,"x y",.1
A% = 3
X = .1
WRITE 1, -2.5, "a b", .5, 1E7, "", 32767
WRITE 5 > 3, 6 AND A%, 1# / 3, 1E-05, 12345678!, -.25, 1D+20, X + .2, 100000 * 3
OPEN "write.txt" FOR OUTPUT AS #1
WRITE #1, 0, NOT 2, "x y", X
CLOSE #1
OPEN "write.txt" FOR INPUT AS #1
LINE INPUT #1, L$
CLOSE #1
KILL "write.txt"
PRINT L$
