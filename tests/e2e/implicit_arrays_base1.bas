REM Under OPTION BASE 1 an array used without DIM runs from 1 to 10 in
REM each dimension; subscript 0 is out of range.
REM status: 1
REM stderr: Subscript out of range in line 18
OPTION BASE 1
FOR I% = 1 TO 10
Sq(I%) = I% * I%
Grid(I%, 11 - I%) = I%
NEXT I%
Names$(10) = "ten"
PRINT Sq(1); Sq(10); Grid(3, 8); Names$(10)
REM expect:  1  100  3 ten
PRINT LBOUND(Sq); UBOUND(Sq); LBOUND(Grid, 2); UBOUND(Grid, 2)
REM expect:  1  10  1  10 
PRINT Sq(10) + Grid(10, 1)
REM expect:  110 
J% = 0
PRINT Sq(J%)
PRINT "not reached"
