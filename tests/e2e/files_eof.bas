REM INPUT # of a whole line at the end of the file stops the program with
REM its message and a failure status.
OPEN "one.txt" FOR OUTPUT AS #1
PRINT #1, "only"
CLOSE #1
OPEN "one.txt" FOR INPUT AS #1
INPUT #1, A$
PRINT A$
REM expect: only
INPUT #1, A$
PRINT "not reached"
REM expect: Error in reading (probably EOF) file: one.txt
REM status: 1
