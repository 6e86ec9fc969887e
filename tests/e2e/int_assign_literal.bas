REM A literal outside the INTEGER range stored in an INTEGER variable is
REM the overflow error.
REM sanitize: yes
REM expect:  32767 
REM stderr: Overflow in line 8
REM status: 1
N% = 32767: PRINT N%
N% = 40000
PRINT "not reached"
