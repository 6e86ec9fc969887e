REM LINE INPUT # past the last line is the input-past-end error.
REM sanitize: yes
REM expect: [only line]
REM stderr: Input past end of file in line 12
REM status: 1
OPEN "one.txt" FOR OUTPUT AS #1
PRINT #1, "only line"
CLOSE #1
OPEN "one.txt" FOR INPUT AS #1
LINE INPUT #1, A$
PRINT "["; A$; "]"
LINE INPUT #1, A$
PRINT "not reached"
