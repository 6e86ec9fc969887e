REM A concatenation into another string is bounded too.
REM sanitize: yes
REM stderr: String too long in line 7
REM status: 1
A$ = SPACE$(600)
C$ = "x"
B$ = C$ + A$ + A$
PRINT "not reached"
