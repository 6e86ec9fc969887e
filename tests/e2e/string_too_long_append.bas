REM A string that outgrows its storage stops the program; the target is
REM left as it was.
REM sanitize: yes
REM expect:  600 
REM stderr: String too long in line 9
REM status: 1
A$ = SPACE$(600)
PRINT LEN(A$)
A$ = A$ + A$
PRINT "not reached"
