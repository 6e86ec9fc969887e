REM Under a DEFtype letter a name and the same name with the suffix of the
REM letter's type are one variable; other suffixes name other variables.
REM A DEFtype statement counts from its place on: the one before a SUB
REM (where the editor saves it) types the SUB, not the module text above.
REM A DEF FN takes the type of the letter after FN.
DECLARE SUB Twice (K AS INTEGER)
DECLARE SUB Later ()
DEFINT I-N
DEFSTR S
DEFDBL D
I% = 7
I = I + 1
PRINT I; I%
REM expect:  8  8 
S$ = "abc"
S = S + "d"
PRINT S; LEN(S$)
REM expect: abcd 4 
I& = 100000
PRINT I; I&
REM expect:  8  100000 
N(2) = 5
N%(3) = 6
PRINT N%(2) + N(3)
REM expect:  11 
D# = 123456789
PRINT D
REM expect:  123456789 
Twice I%
PRINT I
REM expect:  16 
FOR J% = 1 TO 3: NEXT J
PRINT J
REM expect:  4 
DEF FNKX (V) = V * 2.6
DEF FNXK (V) = V * 2.6
PRINT FNKX(1); FNXK(1)
REM expect:  3  2.6 
CALL Later
END

SUB Twice (K AS INTEGER)
K% = K% * 2
END SUB

DEFLNG X
SUB Later
X = 2.5
Y = 2.5
K = 7 / 2
PRINT X; Y; K
END SUB
REM expect:  2  2.5  4 
