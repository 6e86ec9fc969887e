REM Block IF with ELSEIF conditions tested in order, and single-line IF
REM with several statements on each side of ELSE.
REM expect: negative
REM expect: zero
REM expect: small
REM expect: large
REM expect:  1  2 
REM expect:  3  4 
REM expect: inner else
REM expect: outer else
FOR I% = -1 TO 2
  N% = I% * 5
  IF N% < 0 THEN
    PRINT "negative"
  ELSEIF N% = 0 THEN
    PRINT "zero"
  ELSEIF N% < 6 THEN
    PRINT "small"
  ELSE
    PRINT "large"
  END IF
NEXT I%
A% = 1
IF A% = 1 THEN B% = 1: C% = 2 ELSE B% = 3: C% = 4
PRINT B%; C%
IF A% = 2 THEN B% = 1: C% = 2 ELSE B% = 3: C% = 4
PRINT B%; C%
IF A% = 1 THEN IF A% = 2 THEN PRINT "inner then" ELSE PRINT "inner else"
IF A% = 2 THEN PRINT "outer then" ELSE PRINT "outer else"
