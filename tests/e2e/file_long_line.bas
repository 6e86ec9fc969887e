REM A line longer than a string can hold stops LINE INPUT # instead of
REM becoming the next input.
REM sanitize: yes
REM expect: short
REM stderr: String too long in line 15
REM status: 1
A$ = SPACE$(600)
OPEN "long.txt" FOR OUTPUT AS #1
PRINT #1, "short"
PRINT #1, A$; A$
CLOSE #1
OPEN "long.txt" FOR INPUT AS #1
LINE INPUT #1, L$
PRINT L$
LINE INPUT #1, L$
PRINT "not reached"
