REM With a larger LMAX the long line is read whole and the next line stays
REM the next input.
REM sanitize: yes
REM cflags: -DLMAX=4096
REM expect:  1200 
REM expect: after
A$ = SPACE$(600)
OPEN "long.txt" FOR OUTPUT AS #1
PRINT #1, A$; A$
PRINT #1, "after"
CLOSE #1
OPEN "long.txt" FOR INPUT AS #1
LINE INPUT #1, L$
PRINT LEN(L$)
LINE INPUT #1, L$
PRINT L$
