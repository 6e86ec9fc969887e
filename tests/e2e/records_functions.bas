REM A record and a whole array given to FUNCTIONs inside an expression.
REM expect:  25  30  31 
DEFINT A-Z
TYPE Pt
X AS INTEGER
Y AS INTEGER
END TYPE
DIM P AS Pt, V(1 TO 4)
P.X = 3: P.Y = 4
FOR I = 1 TO 4: V(I) = I * I: NEXT I
PRINT Norm2(P); Total(V()); Total(V()) + 1
END

FUNCTION Norm2 (Q AS Pt)
Norm2 = Q.X * Q.X + Q.Y * Q.Y
END FUNCTION

FUNCTION Total (A() AS INTEGER)
S = 0
FOR K = LBOUND(A) TO UBOUND(A): S = S + A(K): NEXT K
Total = S
END FUNCTION
