REM File numbers from variables and expressions: FREEFILE gives the lowest
REM free number, every statement and function takes a computed number, and a
REM number that is not open is the bad-file-number error.
REM sanitize: yes
REM expect:  1  2 
REM expect: one|three|"two",2|
REM expect: end of both
REM expect:  10  1 
REM expect:  4 
REM expect:  2 
REM expect:  1 
REM stderr: Bad file name or number in line 38
REM status: 1
F = FREEFILE
OPEN "fnum1.tmp" FOR OUTPUT AS #F
G = FREEFILE
OPEN "fnum2.tmp" FOR OUTPUT AS G
PRINT F; G
PRINT #F, "one"
WRITE #G, "two", 2
PRINT #G - 1, "three"
CLOSE #F, G
OPEN "fnum1.tmp" FOR INPUT AS #2
OPEN "fnum2.tmp" FOR INPUT AS #F + 2
LINE INPUT #F + 1, A$
LINE INPUT #2, B$
LINE INPUT #3, C$
PRINT A$; "|"; B$; "|"; C$; "|"
IF EOF(F + 1) AND EOF(3) THEN PRINT "end of both"
PRINT LOF(2); FREEFILE
OPEN "fnum1.tmp" FOR INPUT AS #FREEFILE
PRINT FREEFILE
CLOSE 2
PRINT FREEFILE
CLOSE
PRINT FREEFILE
H = 1
PRINT #H, "x"
