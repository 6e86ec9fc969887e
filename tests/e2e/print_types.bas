REM PRINT items of every C type: long routines, parenthesised expressions,
REM comparisons (true is -1), exponent literals, EOF of a file.
A$ = "hi": X = 2: N% = 3: L& = 70000: D# = 1.5
PRINT ASC("A"); LEN(A$); -ASC("B"); -LEN(A$)
REM expect:  65  2 -66 -2 
PRINT (1 + 2); (X); (N% * 2); ("x"); (A$ + "!")
REM expect:  3  2  6 xhi!
PRINT A$ = "hi"; X = 2; N% <> 3; X + 1 = 3; A$ < "b"
REM expect: -1 -1  0 -1  0 
PRINT "apple" = A$; (X > 1)
REM expect:  0 -1 
PRINT 1E3; 2.5E+3; L&; L& * 2; INT(X) + 1
REM expect:  1000  2500  70000  140000  3 
IF "apple" = "apple" THEN PRINT "same"
REM expect: same
IF A$ >= "h" AND A$ < "i" THEN PRINT "between"
REM expect: between
OPEN "t.txt" FOR OUTPUT AS #1
PRINT #1, "x"
CLOSE #1
OPEN "t.txt" FOR INPUT AS #1
PRINT EOF(1)
REM expect:  0 
LINE INPUT #1, B$
PRINT EOF(1); B$
REM expect:  1 x
CLOSE #1
END
