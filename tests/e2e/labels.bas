REM Alphanumeric labels, alone on their line or before a statement, with
REM GOTO and GOSUB mixed with line numbers, and ON n GOTO.
REM expect: start
REM expect: in Show
REM expect: in 500
REM expect:  1  2  3 
REM expect: two
REM expect: out of range
REM expect: end
PRINT "start"
GOSUB Show
GOSUB 500
N% = 0
Again:
N% = N% + 1
PRINT N%;
IF N% < 3 THEN GOTO Again
PRINT
K = 1.6
ON K GOTO One, Two, 300
One: PRINT "one"
Two: PRINT "two"
ON 7 GOTO One, Two
PRINT "out of range"
GOTO Finish
300 PRINT "three"
Show:
PRINT "in Show"
RETURN
500 PRINT "in 500"
RETURN
Finish: PRINT "end"
