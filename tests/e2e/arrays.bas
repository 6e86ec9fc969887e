REM Arrays: lower bounds with TO (negative too), bounds computed at run
REM time, REDIM, ERASE, LBOUND and UBOUND, a whole array given to a SUB,
REM and a subscript outside the bounds.
REM status: 1
REM stderr: Subscript out of range in line 31
DIM A(1 TO 5), B%(-2 TO 2, 3)
N = 4
DIM C$(N)
FOR I% = 1 TO 5
A(I%) = I% * 1.5
NEXT I%
B%(-2, 3) = 7
B%(2, 0) = 5
C$(4) = "four"
PRINT A(5); B%(-2, 3); C$(4)
REM expect:  7.5  7 four
PRINT LBOUND(A); UBOUND(A); LBOUND(B%, 1); UBOUND(B%, 2); UBOUND(C$)
REM expect:  1  5 -2  3  4 
DIM L(10)
PRINT LBOUND(L); UBOUND(L)
REM expect:  0  10 
REDIM C$(2 TO 3)
PRINT "["; C$(2); "]"; UBOUND(C$)
REM expect: [] 3 
L(3) = 9
ERASE L
PRINT L(3)
REM expect:  0 
CALL Total(B%())
REM expect: total 12 
PRINT A(6)
END

SUB Total (V() AS INTEGER)
S = 0
FOR I = LBOUND(V, 1) TO UBOUND(V, 1)
FOR J = LBOUND(V, 2) TO UBOUND(V, 2)
S = S + V(I, J)
NEXT J
NEXT I
PRINT "total"; S
END SUB
