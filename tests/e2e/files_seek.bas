REM SEEK (statement and function), LOC, LOF and EOF of RANDOM, BINARY and
REM sequential files; a RANDOM file is at its end when a GET came short;
REM a position below 1 is error 63.
REM options: -Q
REM sanitize: yes
REM expect:  3  4  12 
REM expect:  2 
REM expect: r20 2  3  0 
REM expect: r30 0 
REM expect: -1 
REM expect: r10 0 
REM expect:  1  12 
REM expect: r20 7  8 
REM expect: cdef 8 -1 
REM stderr: Bad record number in line 52
REM status: 1
OPEN "seek.tmp" FOR OUTPUT AS #1
CLOSE #1
OPEN "seek.tmp" FOR RANDOM AS #1 LEN = 4
FOR I = 1 TO 3
  A$ = "r" + MID$(STR$(I * 10), 2)
  PUT #1,, A$
NEXT I
PRINT LOC(1); SEEK(1); LOF(1)
SEEK #1, 2
PRINT SEEK(1)
GET #1,, A$
PRINT A$; LOC(1); SEEK(1); EOF(1)
GET #1, 3, A$
PRINT A$; EOF(1)
GET #1,, A$
PRINT EOF(1)
F = 1
SEEK F, 1
GET #F,, A$
PRINT A$; EOF(F)
CLOSE #1
OPEN "seek.tmp" FOR BINARY AS #2
PRINT SEEK(2); LOF(2)
SEEK #2, 5
A$ = SPACE$(3)
GET #2,, A$
PRINT A$; LOC(2); SEEK(2)
CLOSE #2
OPEN "seek.txt" FOR OUTPUT AS #1
PRINT #1, "abcdef"
CLOSE #1
OPEN "seek.txt" FOR INPUT AS #1
SEEK #1, 3
LINE INPUT #1, L$
PRINT L$; SEEK(1); EOF(1)
SEEK #1, 0
