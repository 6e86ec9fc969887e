REM INTEGER arithmetic whose result leaves the INTEGER range is the
REM overflow error when it is stored.
REM sanitize: yes
REM expect:  32767  30000 
REM stderr: Overflow in line 11
REM status: 1
DEFINT A-Z
A = 32766: A = A + 1
B = 100: B = B * 300
PRINT A; B
A = A + 1
PRINT "not reached"
