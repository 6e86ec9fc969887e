REM Arrays used without DIM: 0 to 10 in every dimension they are used
REM with, in the main program and, local, in a SUB.
DEFINT K
FOR I% = 0 TO 10
Sq(I%) = I% * I%
K(I%, 10 - I%) = I%
NEXT I%
N$(3) = "three"
PRINT Sq(10); K(2, 8); N$(3); UBOUND(Sq); UBOUND(K, 2)
REM expect:  100  2 three 10  10 
CALL Local
END

SUB Local
V(1) = 5
PRINT V(1) + V(2)
REM expect:  5 
END SUB
