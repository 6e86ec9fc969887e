REM Types of names: DEFtype letter ranges, DIM ... AS, DIM SHARED,
REM SHARED ... AS, COMMON SHARED and parameters declared AS.
DEFINT I-N
DEFSTR S
DECLARE SUB AddTo (N AS INTEGER, Label AS STRING)
DECLARE SUB Show ()
DECLARE FUNCTION Twice& (V AS LONG)
COMMON SHARED Calls
DIM X AS DOUBLE, Y AS LONG, T AS STRING
DIM SHARED Total AS INTEGER, Names$(3)
DIM Unused AS INTEGER, Blank AS STRING
I = 7 / 2
S = "text"
X = 2.5
Y = 100000
T = "abc"
PRINT I; S; X; Y; T
REM expect:  4 text 2.5  100000 abc
PRINT Unused; "["; Blank; "]"
REM expect:  0 []
Total = 5
CALL AddTo(3, "plus")
REM expect: plus 3 
PRINT Total; Calls
REM expect:  8  1 
Names$(1) = "n1"
CALL Show
REM expect: n1 8 
PRINT Twice&(40000)
REM expect:  80000 
END

SUB AddTo (N AS INTEGER, Label AS STRING)
Total = Total + N
Calls = Calls + 1
PRINT Label; N
END SUB

SUB Show
SHARED Count AS LONG
PRINT Names$(1); Total
END SUB

FUNCTION Twice& (V AS LONG)
Twice& = V * 2
END FUNCTION
