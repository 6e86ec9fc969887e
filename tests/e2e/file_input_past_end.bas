REM INPUT # of numbers past the end of the file is the input-past-end error.
REM sanitize: yes
REM expect:  3  4 
REM stderr: Input past end of file in line 12
REM status: 1
OPEN "nums.txt" FOR OUTPUT AS #1
PRINT #1, 3; 4
CLOSE #1
OPEN "nums.txt" FOR INPUT AS #1
INPUT #1, A, B
PRINT A; B
INPUT #1, A
PRINT "not reached"
