REM Strings: copies, concatenations, a target among its own operands, and
REM comparisons.
REM expect: Hello, world
REM expect: Hello!
REM expect: same
REM expect: differ
REM expect: C:\DIR
REM expect:  6 
REM expect: Hello
REM expect: yes=no
A$ = "Hello"
B$ = A$ + ", " + "world"
PRINT B$
A$ = A$ + "!"
PRINT A$
IF A$ = "Hello!" THEN PRINT "same"
IF A$ <> B$ THEN PRINT "differ"
IF A$ = B$ THEN PRINT "wrong"
C$ = "C:\DIR"
PRINT C$
PRINT LEN(A$)
PRINT LEFT$(B$, 5)
D$ = "yes=no"
PRINT D$
