REM STATIC SUBs keep their variables; SHARED scalars and arrays are the
REM main program's own.
DECLARE SUB Counter ()
DECLARE SUB Total ()
DECLARE SUB Fill (K%)
DIM V(4), W$(2)
FOR I% = 1 TO 4
V(I%) = I%
NEXT I%
CALL Counter
CALL Counter
CALL Counter
REM expect: count 1 
REM expect: count 2 
REM expect: count 3 
CALL Total
PRINT "total"; S
REM expect: total 10 
CALL Fill(2)
PRINT W$(1); W$(2); N%
REM expect: ab 2 
END

SUB Counter STATIC
C% = C% + 1
PRINT "count"; C%
END SUB

SUB Total
SHARED V(), S
S = 0
FOR J% = 1 TO 4
S = S + V(J%)
NEXT J%
END SUB

SUB Fill (K%)
SHARED W$(), N%
W$(1) = "a"
W$(2) = "b"
N% = K%
END SUB
