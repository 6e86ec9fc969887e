REM A LONG value stored in an INTEGER variable must fit the INTEGER range.
REM sanitize: yes
REM expect: -32768 
REM stderr: Overflow in line 9
REM status: 1
L& = -32768: N% = L&
PRINT N%
L& = 40000
N% = L&
PRINT "not reached"
