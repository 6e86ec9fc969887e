REM MOD rounds both operands to integers, half to even, below zero as above
REM it; the sign of the remainder follows the dividend. A divisor that
REM rounds to 0 is division by zero.
REM sanitize: yes
REM expect: -1  1 -1  2 
REM expect: -2  0  0  1  0 
REM expect: -1 
REM stderr: Division by zero in line 15
REM status: 1
PRINT -7 MOD 3; 7 MOD -3; -7 MOD -3; 10.4 MOD 4
A% = -5: X = -3.7: Y = 6.5
PRINT A% MOD 3; X MOD 2; 8 MOD 2.5; 7 MOD 1.5; Y MOD 2
N& = -100001
PRINT N& MOD 4
PRINT 5 MOD .5
PRINT "not reached"
