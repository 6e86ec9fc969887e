REM Comparisons of whole string expressions: concatenations on either side,
REM the ordering operators, in IF, ELSEIF, WHILE and LOOP UNTIL.
REM expect: joined
REM expect: both sides
REM expect: apple < banana
REM expect: b >= b
REM expect: elseif
REM expect: qx
REM expect:  3 
A$ = "jo": B$ = "ined"
IF A$ + B$ = "joined" THEN PRINT "joined"
IF A$ + "x" = "j" + "ox" THEN PRINT "both sides"
IF "apple" < "banana" THEN PRINT "apple < banana"
IF "b" >= "b" AND "a" <> "b" THEN PRINT "b >= b"
IF A$ < B$ THEN
  PRINT "wrong"
ELSEIF LEFT$(B$, 2) + "x" = "inx" THEN
  PRINT "elseif"
END IF
K$ = "abq"
WHILE LEFT$(K$, 1) <> "q"
  K$ = MID$(K$, 2)
WEND
PRINT K$ + "x"
N% = 0
DO
  N% = N% + 1
LOOP UNTIL STRING$(N%, "a") = "aaa"
PRINT N%
