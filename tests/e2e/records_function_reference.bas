REM A FUNCTION reaches the caller's record, as a SUB does: what it
REM changes in the fields the caller sees. Elements of record arrays and
REM record fields of records are passed the same way.
DEFINT A-Z
TYPE Pt
X AS INTEGER
Y AS INTEGER
END TYPE
TYPE Span
A AS Pt
B AS Pt
END TYPE
DIM P AS Pt, S AS Span, Path(1 TO 3) AS Pt
P.X = 3: P.Y = 4
PRINT Swapped(P)
PRINT P.X; P.Y
REM expect:  7 
REM expect:  4  3 
S.B.X = 10: S.B.Y = 20
N = Swapped(S.B) + Swapped(S.B)
PRINT N; S.B.X; S.B.Y
REM expect:  60  10  20 
Path(2).X = 1: Path(2).Y = 2
IF Swapped(Path(2)) = 3 THEN PRINT Path(2).X; Path(2).Y
REM expect:  2  1 
CALL Twice(P)
PRINT P.X; P.Y
REM expect:  7  3  4 
END

SUB Twice (Q AS Pt)
Dummy = Swapped(Q)
PRINT Dummy;
END SUB

FUNCTION Swapped (Q AS Pt)
T = Q.X: Q.X = Q.Y: Q.Y = T
Swapped = Q.X + Q.Y
END FUNCTION
