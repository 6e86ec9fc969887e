REM -Q: INPUT # fields as QuickBASIC reads them: a number ends at a blank or
REM a comma, blank lines are passed over, a quoted field keeps its comma and
REM the rest up to the next comma is dropped, an unquoted string loses its
REM outer blanks, D exponents and &H numbers read; past the end is error 62.
REM options: -Q
REM sanitize: yes
REM expect:  1  2  3 
REM expect: [q, r][next]
REM expect: [a b][c]
REM expect: -150  255 
REM expect: last-1 
REM stderr: Input past end of file in line 33
REM status: 1
OPEN "qbfields.tmp" FOR OUTPUT AS #1
PRINT #1, " 1  2 , 3"
PRINT #1, ""
PRINT #1, "  "; CHR$(34); "q, r"; CHR$(34); " junk, next  "
PRINT #1, "a b  ,  c"
PRINT #1, "-1.5D2 &HFF"
PRINT #1, "last";
CLOSE #1
OPEN "qbfields.tmp" FOR INPUT AS #1
INPUT #1, A, B, C
PRINT A; B; C
INPUT #1, P$, Q$
PRINT "["; P$; "]["; Q$; "]"
INPUT #1, R$, S$
PRINT "["; R$; "]["; S$; "]"
INPUT #1, D#, H%
PRINT D#; H%
INPUT #1, L$
PRINT L$; EOF(1)
INPUT #1, M$
