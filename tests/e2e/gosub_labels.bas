REM ON n GOSUB (out of range falls through), RETURN to a label, and a deep
REM chain of GOSUBs that each return.
REM expect: first
REM expect: second
REM expect: none
REM expect: back at Landing
REM expect:  5000 
REM expect:  0 
FOR I% = 1 TO 3
  ON I% GOSUB First, 200
NEXT I%
PRINT "none"
GOSUB Jump
PRINT "not reached"
Landing:
PRINT "back at Landing"
Depth% = 0
GOSUB Down
PRINT Depth%
PRINT Level%
END
First: PRINT "first"
RETURN
200 PRINT "second"
RETURN
Jump:
RETURN Landing
Down:
Depth% = Depth% + 1
Level% = Level% + 1
IF Depth% < 5000 THEN GOSUB Down
Level% = Level% - 1
RETURN
