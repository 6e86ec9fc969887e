REM Array subscripts with operators in them, a string CONST printed as a
REM string, and functions of the arguments.
REM expect:  12 
REM expect:  21 
REM expect:  3 
REM expect: cb
REM expect: vorn 1 
REM expect: vorn           1.5 
CONST T$ = "vorn"
CONST H = 1.5
DIM A%(3, 3), S$(2)
FOR I% = 0 TO 3
  FOR J% = 0 TO 3
    A%(I%, J%) = I% * 10 + J%
  NEXT J%
NEXT I%
PRINT A%(4 MOD 3, 2 * 1)
K% = 5
PRINT A%(MAX(K% - 3, 1), MIN(K%, 1))
PRINT A%(K% MOD 3 - 2, (K% + 2) MOD 4)
S$(K% MOD 2) = "c"
S$(0) = S$(1) + "b"
PRINT S$(0)
PRINT T$; 1
PRINT T$, H
