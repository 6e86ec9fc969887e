REM VIEW PRINT asks for rows of the 25-row screen, the first not after
REM the last: anything else is an illegal function call.
REM status: 1
REM stderr: Illegal function call in line 8
REM expect: before
N = 26
PRINT "before"
VIEW PRINT 5 TO N
PRINT "not reached"
END
