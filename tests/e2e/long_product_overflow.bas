REM A LONG product beyond the LONG range is the overflow error when it is
REM stored.
REM sanitize: yes
REM expect:  2147483647 
REM stderr: Overflow in line 9
REM status: 1
L& = 2147483647: PRINT L&
L& = 1000000000
L& = L& * 3
PRINT "not reached"
