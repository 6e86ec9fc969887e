REM SUBs and FUNCTIONs first, the main program after them (and between
REM them): its lines belong to the main program, GOSUB included.
REM expect: hello world
REM expect:  42  5 
REM expect: shout
REM expect: between
DECLARE SUB Greet (N$)
DECLARE FUNCTION Twice% (X%)
SUB Greet (N$)
  PRINT "hello "; N$
END SUB

FUNCTION Twice% (X%)
  Twice% = X% * 2
END FUNCTION

DIM A(3)
A(1) = 5
Greet "world"
K% = Twice%(21)
PRINT K%; A(1)
GOSUB Shout
Between
END
Shout:
PRINT "shout"
RETURN

SUB Between
  PRINT "between"
END SUB
