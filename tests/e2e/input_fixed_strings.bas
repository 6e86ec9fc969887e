REM INPUT and INPUT # of several items among which STRING * n variables:
REM each takes its item padded with blanks or cut to its length.
REM stdin: Smith, 42, Jo
REM stdin: Abercrombie,7,Alexandra
TYPE Person
Code AS STRING * 3
END TYPE
DIM Last AS STRING * 8, First AS STRING * 4, P AS Person
INPUT "Who"; Last, Age%, First
PRINT "["; Last; "]"; Age%; "["; First; "]"
REM expect: Who? [Smith   ] 42 [Jo  ]
INPUT "Again", Last, Age%, P.Code
PRINT "["; Last; "]"; Age%; "["; P.Code; "]"; LEN(Last)
REM expect: Again[Abercrom] 7 [Ale] 8 
OPEN "fixed.tmp" FOR OUTPUT AS #1
PRINT #1, "12 Abercrombie"
CLOSE #1
OPEN "fixed.tmp" FOR INPUT AS #1
INPUT #1, Age%, Last
CLOSE #1
KILL "fixed.tmp"
PRINT Age%; "["; Last; "]"
REM expect:  12 [Abercrom]
