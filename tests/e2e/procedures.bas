REM SUBs called without CALL, values in parentheses, FUNCTION results
REM assigned more than once, EXIT FUNCTION, recursion, fresh locals, and a
REM FUNCTION without parameters called by its bare name.
REM expect:  2  1 
REM expect: hello
REM expect:  12 x
REM expect:  2 
REM expect: abc!
REM expect:  7  9 
REM expect:  3628800 
REM expect:  610 
REM expect:  9 
REM expect: cba
REM expect: -1  0 
REM expect:  1 
REM expect:  1 
REM expect:  2  3 
A% = 1: B% = 2
Swap2 A%, B%
PRINT A%; B%
Hello
Show (A%), "x"
PRINT A%
T$ = "abc"
Shout T$ + "!"
PRINT Max%(3, 7); Max%(9, 2)
PRINT Fact#(10)
PRINT Fib%(15)
PRINT Ack%(2, 3)
PRINT Rev$("abc")
PRINT Sign%(-4); Sign%(0)
Count
Count
X% = Pick%
IF Pick% = 2 THEN PRINT X%; Pick% + 1
END

SUB Swap2 (X%, Y%)
  T% = X%: X% = Y%: Y% = T%
END SUB

SUB Hello
  PRINT "hello"
END SUB

SUB Show (N%, S$)
  N% = N% + 10
  PRINT N%; S$
END SUB

SUB Shout (S$)
  PRINT S$
END SUB

SUB Count
  N% = N% + 1
  PRINT N%
END SUB

FUNCTION Max% (A%, B%)
  Max% = A%
  IF B% > A% THEN Max% = B%
END FUNCTION

FUNCTION Fact# (N%)
  IF N% <= 1 THEN Fact# = 1: EXIT FUNCTION
  Fact# = N% * Fact#(N% - 1)
END FUNCTION

FUNCTION Fib% (N%)
  IF N% < 2 THEN
    Fib% = N%
  ELSE
    Fib% = Fib%(N% - 1) + Fib%(N% - 2)
  END IF
END FUNCTION

FUNCTION Ack% (M%, N%)
  IF M% = 0 THEN
    Ack% = N% + 1
  ELSEIF N% = 0 THEN
    Ack% = Ack%(M% - 1, 1)
  ELSE
    Ack% = Ack%(M% - 1, Ack%(M%, N% - 1))
  END IF
END FUNCTION

FUNCTION Rev$ (S$)
  IF LEN(S$) <= 1 THEN
    Rev$ = S$
  ELSE
    Rev$ = Rev$(MID$(S$, 2)) + LEFT$(S$, 1)
  END IF
END FUNCTION

FUNCTION Pick%
  Pick% = 2
END FUNCTION

FUNCTION Sign% (X%)
  IF X% < 0 THEN Sign% = -1
END FUNCTION
