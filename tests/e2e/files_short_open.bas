REM The old short form of OPEN (a mode letter, the number, the name) and a
REM file number after AS without its #.
REM expect: one
REM expect: two
OPEN "O", #1, "short.txt"
PRINT #1, "one"
CLOSE #1
OPEN "A", 2, "short.txt"
PRINT #2, "two"
CLOSE #2
OPEN "short.txt" FOR INPUT AS 3
LINE INPUT #3, A$
LINE INPUT #3, B$
CLOSE #3
PRINT A$
PRINT B$
