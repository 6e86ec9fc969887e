REM MOD by zero is the division-by-zero error, not a crash.
REM sanitize: yes
REM expect:  1 
REM stderr: Division by zero in line 9
REM status: 1
A% = 2
PRINT 5 MOD A%
A% = 0
PRINT 5 MOD A%
PRINT "not reached"
