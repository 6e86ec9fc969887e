REM A divisor that calls a FUNCTION is evaluated once; when it is 0 the
REM division is the division-by-zero error.
REM sanitize: yes
REM expect: called
REM expect:  5 
REM expect: called
REM stderr: Division by zero in line 10
REM status: 1
PRINT 10 / Half(4)
PRINT 10 / Half(0)
PRINT "not reached"
FUNCTION Half (N)
PRINT "called"
Half = N / 2
END FUNCTION
