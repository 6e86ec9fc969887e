REM PRINT # writes a sum or product of integers as the integer it is, all
REM its digits included.
REM sanitize: yes
REM expect: [ 24691356  12345679  3.5 ]
N& = 12345678
K% = 3
OPEN "ints.txt" FOR OUTPUT AS #1
PRINT #1, N& * 2; N& + 1; K% + .5
CLOSE #1
OPEN "ints.txt" FOR INPUT AS #1
LINE INPUT #1, L$
PRINT "["; L$; "]"
