REM A value outside the LONG range stored in a LONG variable is the
REM overflow error: a float, a product and a literal alike.
REM sanitize: yes
REM expect:  2000000000 -2147483648 
REM stderr: Overflow in line 10
REM status: 1
L& = 2E9: M& = -2147483648#
PRINT L&; M&
L& = L& + 147483647
L& = 3E9
PRINT "not reached"
