REM INPUT # into an integer variable of a number outside its range is the
REM overflow error.
REM sanitize: yes
REM expect:  12 -32768  2147483647 
REM stderr: Overflow in line 13
REM status: 1
OPEN "ranges.txt" FOR OUTPUT AS #1
PRINT #1, "12 -32768 2147483647"
PRINT #1, "40000"
CLOSE #1
OPEN "ranges.txt" FOR INPUT AS #1
INPUT #1, A%, B%, L&: PRINT A%; B%; L&
INPUT #1, C%
PRINT "not reached"
