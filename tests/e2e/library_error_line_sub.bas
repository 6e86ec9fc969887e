REM A run-time routine that fails names the line of its statement, also
REM inside a SUB called from a line whose own routines did not fail.
REM expect: ab
REM expect: in sub 3 
REM stderr: Illegal function call in line 15
REM status: 1
A$ = "abc"
PRINT LEFT$(A$, 2)
CALL Show(A$, 0)
PRINT "not reached"
END
SUB Show (S$, N)
  PRINT "in sub"; LEN(S$)
  X = N
  PRINT MID$(S$, X)
END SUB
