REM INPUT from a pipe: a re-prompt on bad input, strings read whole, two
REM numbers on one line, and the end of input ending the program.
REM stdin: abc
REM stdin: 12
REM stdin: Bob Smith
REM stdin: 1.5, 2
REM expect: Number? Redo from start:
REM expect: Number? got 12 
REM expect: Name? hi Bob Smith
REM expect: x, y 3.5 
REM expect: last
REM status: 1
REM stderr: Input past end of file in line 21
INPUT "Number"; N%
PRINT "got"; N%
INPUT "Name"; N$
PRINT "hi "; N$
INPUT "x, y", X, Y%
PRINT X + Y%
PRINT "last"
INPUT "", Z
PRINT "not reached"
