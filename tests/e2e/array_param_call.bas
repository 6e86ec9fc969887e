REM A whole array given to a SUB called without CALL, and SWAP of its
REM elements inside the SUB.
REM expect:  1  2  3  4  5 
DIM A(5)
FOR I% = 1 TO 5: A(I%) = 6 - I%: NEXT I%
Sort A()
FOR I% = 1 TO 5: PRINT A(I%);: NEXT I%
PRINT
END

SUB Sort (V())
  FOR I% = LBOUND(V) TO UBOUND(V) - 1
    FOR J% = I% + 1 TO UBOUND(V)
      IF V(J%) < V(I%) THEN SWAP V(I%), V(J%)
    NEXT J%
  NEXT I%
END SUB
