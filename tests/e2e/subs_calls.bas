REM SUBs and FUNCTIONs: numeric arguments by reference, literals and
REM expressions through the rings of temporaries, FUNCTION results.
DECLARE SUB Bump (N%, X)
DECLARE SUB Show (V)
DECLARE SUB Label (S$, K%)
DECLARE SUB Scale (D#, B&)
DECLARE FUNCTION Twice% (K%)
DECLARE FUNCTION Area# (W#, H#)
DECLARE FUNCTION Shout$ (S$)
DIM A(5)
N% = 1
X = 2.5
CALL Bump(N%, X)
PRINT N%; X
REM expect:  2  5 
CALL Bump(7, X + 1)
PRINT X
REM expect:  5 
CALL Show(N% * 3 + .5)
REM expect: show 6.5 
FOR I% = 1 TO 5
A(I%) = I% * 10
NEXT I%
CALL Show(A(2) + 1)
REM expect: show 21 
CALL Bump(N%, A(3))
PRINT N%; A(3)
REM expect:  3  60 
CALL Show(Twice%(4))
REM expect: show 8 
CALL Show(2 ^ 3 + 7 MOD 4)
REM expect: show 11 
PRINT Area#(2.5, 4)
REM expect:  10 
T$ = Shout$("hey")
PRINT T$
REM expect: hey!
CALL Label("item", 3)
CALL Label(T$, N% + 1)
REM expect: item 3 
REM expect: hey! 4 
D# = 1.5
B& = 100000
CALL Scale(D#, B&)
PRINT D#; B&
REM expect:  3  200000 
CALL Scale(0.25, 7)
CALL Redraw
REM expect: redraw
END

SUB Bump (N%, X)
N% = N% + 1
X = X * 2
END SUB

SUB Show (V)
PRINT "show"; V
END SUB

SUB Label (S$, K%)
PRINT S$; K%
END SUB

SUB Scale (D#, B&)
D# = D# * 2
B& = B& * 2
END SUB

SUB Redraw
PRINT "redraw"
EXIT SUB
PRINT "not reached"
END SUB

FUNCTION Twice% (K%)
Twice% = K% * 2
END FUNCTION

FUNCTION Area# (W#, H#)
Area# = W# * H#
END FUNCTION

FUNCTION Shout$ (S$)
Shout$ = S$ + "!"
END FUNCTION
