REM ON ERROR: the handler catches a division by zero, a missing file, a
REM subscript out of range and errors raised with ERROR; RESUME NEXT goes on after the failing
REM statement, RESUME retries it, RESUME label goes on at the label; ERL is
REM the last line number passed; after ON ERROR GOTO 0 an error stops.
REM expect: error 11 
REM expect: after 0 
REM expect: error 53 
REM expect: not opened
REM expect: error 9 
REM expect: after subscript
REM expect: error 5 
REM expect: a
REM expect: error 57 at 100 
REM expect: at Done
REM stderr: Device I/O error in line 35
REM status: 1
ON ERROR GOTO Handler
X = 1 \ 0
PRINT "after"; X
OPEN "no-such-file.txt" FOR INPUT AS #1
PRINT "not opened"
N = 3
DIM C(N)
I% = 7
C(I%) = 1
PRINT "after subscript"
T% = 0
A$ = LEFT$("abc", T% - 1)
PRINT A$
100 ERROR 57
PRINT "not reached"
Done:
PRINT "at Done"
ON ERROR GOTO 0
ERROR 57
END
Handler:
IF ERR = 57 THEN
  PRINT "error"; ERR; "at"; ERL
  RESUME Done
END IF
PRINT "error"; ERR
IF ERR = 5 THEN
  T% = 2
  RESUME
END IF
RESUME NEXT
