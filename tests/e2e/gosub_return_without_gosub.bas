REM A RETURN with no GOSUB pending is a run-time error.
REM sanitize: yes
REM expect: before
REM stderr: RETURN without GOSUB in line 7
REM status: 1
PRINT "before"
RETURN
PRINT "after"
