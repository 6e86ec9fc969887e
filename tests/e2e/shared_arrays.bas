REM DIM SHARED and REDIM SHARED arrays with run-time bounds and a shared
REM record, filled and re-dimensioned by SUBs; LEN of a fixed string and
REM of a record.
TYPE Pt
X AS INTEGER
Y AS SINGLE
END TYPE
N = 3
DIM SHARED V(1 TO N) AS LONG
REDIM SHARED W$(N)
DIM SHARED Origin AS Pt
DIM Label AS STRING * 6
Label = "abc"
PRINT LEN(Label); LEN(Origin); "["; Label; "]"
REM expect:  6  6 [abc   ]
CALL Fill
PRINT V(1) + V(2) + V(3); W$(3); Origin.X; Origin.Y
REM expect:  600000 w3 7  1.5 
CALL Grow
PRINT UBOUND(V); V(5)
REM expect:  5  9 
END

SUB Fill
FOR I% = 1 TO UBOUND(V)
V(I%) = I% * 100000
NEXT I%
W$(3) = "w3"
Origin.X = 7
Origin.Y = 1.5
END SUB

SUB Grow
REDIM V(5)
V(5) = 9
END SUB
