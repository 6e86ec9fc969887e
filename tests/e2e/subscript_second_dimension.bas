REM Each dimension is checked on its own, below zero as well.
REM sanitize: yes
REM expect:  23 
REM stderr: Subscript out of range in line 11
REM status: 1
DIM A%(3, 3)
A%(2, 3) = 23
PRINT A%(2, 3)
J% = -1
K% = 1
A%(K%, J%) = 1
