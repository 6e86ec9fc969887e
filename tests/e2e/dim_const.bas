REM DIM of numeric and string arrays in one and two dimensions, CONST
REM numbers and strings.
CONST ROWS = 2
CONST COLS% = 3
CONST TITLE$ = "grid"
DIM G(ROWS, COLS%), N%(4), L$(3), M$(1, 2)
FOR R% = 0 TO ROWS
FOR C% = 0 TO COLS%
G(R%, C%) = R% * 10 + C%
NEXT C%
NEXT R%
PRINT TITLE$; G(2, 3); G(1, 0)
REM expect: grid 23  10 
FOR I% = 0 TO 4
N%(I%) = I% * I%
NEXT I%
PRINT N%(4) + N%(3)
REM expect:  25 
L$(0) = "zero"
L$(3) = "three"
M$(1, 2) = L$(3) + "!"
PRINT L$(0); " "; M$(1, 2)
REM expect: zero three!
CALL Local
END

SUB Local
DIM K#(2)
K#(2) = 1.25
PRINT K#(2) * 4
END SUB
REM expect:  5 
