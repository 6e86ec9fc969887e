REM Computed file numbers under ON ERROR: a number outside 1..255 and a
REM number that is not open are error 52, opening a number that is open is
REM error 55; RESUME NEXT goes on after each.
REM expect: error 52 
REM expect: opened
REM expect: error 55 
REM expect: error 52 
REM expect: error 52 
REM expect: done
ON ERROR GOTO Handler
N = 256
OPEN "fnum3.tmp" FOR OUTPUT AS #N
N = 1
OPEN "fnum3.tmp" FOR OUTPUT AS #N
PRINT "opened"
OPEN "fnum3.tmp" FOR OUTPUT AS #N
PRINT #N + 1, "x"
N = 0
CLOSE #N
CLOSE
KILL "fnum3.tmp"
PRINT "done"
END
Handler:
PRINT "error"; ERR
RESUME NEXT
