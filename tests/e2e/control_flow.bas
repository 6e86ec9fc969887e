REM Control flow: IF/ELSE, WHILE, DO WHILE, DO UNTIL, FOR up, down, with a
REM fractional step and with variable steps nested, GOTO, GOSUB and RETURN.
REM expect: big
REM expect:  3 
REM expect:  2 
REM expect:  1  2  3 
REM expect:  3  2  1 
REM expect:  0  0.5  1 
REM expect:  61  62  41  42  21  22 
REM expect: in sub
REM expect: back
REM expect: jumped
REM expect: end
N% = 3
IF N% > 2 THEN
  PRINT "big"
ELSE
  PRINT "small"
END IF
I% = 0
WHILE I% < 3
  I% = I% + 1
WEND
PRINT I%
DO WHILE I% > 0
  I% = I% - 1
LOOP
DO UNTIL I% = 2
  I% = I% + 1
LOOP
PRINT I%
FOR K% = 1 TO 3
  PRINT K%;
NEXT K%
PRINT
FOR K% = 3 TO 1 STEP -1
  PRINT K%;
NEXT
PRINT
FOR X = 0 TO 1 STEP .5: PRINT X;: NEXT X
PRINT
S% = -2
FOR K% = 6 TO 1 STEP S%
  T% = 1
  FOR J% = 1 TO 2 STEP T%
    PRINT K% * 10 + J%;
  NEXT J%
NEXT K%
PRINT
GOSUB 100
PRINT "back"
IF N% = 3 THEN 300
PRINT "not jumped"
300 PRINT "jumped"
GOTO 200
100 PRINT "in sub"
RETURN
200 PRINT "end"
