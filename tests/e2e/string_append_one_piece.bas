REM One piece appended to a string, in a loop, and LEFT$ of every length;
REM the append that outgrows the storage stops the program.
REM sanitize: yes
REM expect: ABCDE 5 
REM expect: [][ABC][ABCDE]
REM expect:  2 
REM expect:  1023 
REM stderr: String too long in line 18
REM status: 1
A$ = ""
FOR I = 1 TO 5
    A$ = A$ + CHR$(64 + I)
NEXT I
PRINT A$; LEN(A$)
PRINT "["; LEFT$(A$, 0); "]["; LEFT$(A$, 3); "]["; LEFT$(A$, 9); "]"
PRINT LEN(LEFT$(A$, 2))
B$ = SPACE$(1020): B$ = B$ + "xyz": PRINT LEN(B$)
B$ = B$ + "w"
PRINT "not reached"
