REM 0 / 0 is the overflow error (an invalid operation), not a NaN.
REM sanitize: yes
REM expect:  0 
REM stderr: Overflow in line 8
REM status: 1
A = 0: B = 4
PRINT A / B
PRINT A / (B - 4)
PRINT "not reached"
