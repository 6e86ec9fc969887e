REM CINT of a value outside the integer range is the overflow error.
REM sanitize: yes
REM expect:  3 -3  32767 
REM stderr: Overflow in line 7
REM status: 1
PRINT CINT(2.6); CINT(-3.4); CINT(32767.4)
PRINT CINT(1E+30)
PRINT "not reached"
