REM A file written with PRINT #, read back with INPUT # and LINE INPUT #,
REM an end-of-file loop, and APPEND.
F$ = "data"
OPEN F$ + ".txt" FOR OUTPUT AS #1
PRINT #1, 3; 4.5
PRINT #1, "first line"
PRINT #1, "second line"
CLOSE #1
OPEN "data.txt" FOR INPUT AS #2
INPUT #2, N%, X
PRINT N% + X
REM expect:  7.5 
LINE INPUT #2, A$
PRINT "["; A$; "]"
REM expect: [first line]
LINE INPUT #2, B$
PRINT B$
REM expect: second line
CLOSE #2
OPEN "data.txt" FOR APPEND AS #3
PRINT #3, "appended"
CLOSE
OPEN "data.txt" FOR INPUT AS #2
K% = 0
DO WHILE NOT EOF(2)
LINE INPUT #2, A$
K% = K% + 1
LOOP
PRINT K%; A$
REM expect:  4 appended
CLOSE #2
OPEN "data.txt" FOR INPUT AS #1
INPUT #1, A$
PRINT A$
REM expect:  3  4.5 
CLOSE
