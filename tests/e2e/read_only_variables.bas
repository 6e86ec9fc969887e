REM Variables that are read but never assigned: 0 or "" in every scope,
REM of the type their suffix, DEFtype letter or AS clause gives them;
REM arrays read without DIM hold 0 to 10 in each dimension.
DEFSTR S
DEFDBL D
DECLARE SUB Show (N%)
DECLARE FUNCTION Half! (V)
PRINT X
REM expect:  0 
PRINT Y$; "|"
REM expect: |
PRINT N%; L&; D#; F!
REM expect:  0  0  0  0 
Y = Z + 1
PRINT Y
REM expect:  1 
IF Q$ = "" THEN PRINT "empty"; LEN(Q$)
REM expect: empty 0 
PRINT S1 + "x"; D1 / 4
REM expect: x 0 
FOR I = 1 TO Limit
PRINT "never"
NEXT I
A(J) = 5
PRINT A(0); I
REM expect:  5  1 
SELECT CASE K
CASE 0
PRINT "zero"
END SELECT
REM expect: zero
WHILE Flag
PRINT "never"
WEND
PRINT Count = 0; UCASE$(T$ + "ok")
REM expect: -1 OK
PRINT R(3); Names$(10) + "|"; Grid%(1, 2)
REM expect:  0 | 0 
Show 3
Show 4
REM expect:  3  0 | 0 
REM expect:  4  0 | 0 
PRINT Half(7); Half(8)
REM expect:  3.5  4 
SUB Show (N%)
PRINT N%; Count; Name$; "|"; Table#(N%)
IF Missing THEN Count = 9
END SUB
FUNCTION Half! (V)
Half = V / 2 + Nothing
END FUNCTION
