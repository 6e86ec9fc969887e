REM A GOSUB inside FOR loops of a recursive SUB and FUNCTION: RETURN comes
REM back into the loop, whose limit and step were taken once, in every
REM call its own.
REM sanitize: yes
REM expect:  3  1 
REM expect:  3  2 
REM expect:  3  3 
REM expect:  3  4 
REM expect:  3  4 
REM expect:  2  1 
REM expect:  2  2 
REM expect:  2  3 
REM expect:  1  1 
REM expect:  1  2 
REM expect: back 1 
REM expect: back 2 
REM expect: back 3 
REM expect:  34 
DECLARE SUB Walk (n%)
DECLARE FUNCTION Total% (n%)
CALL Walk(3)
PRINT Total%(3)
END

SUB Walk (n%)
  IF n% = 0 THEN EXIT SUB
  FOR i% = 1 TO n%
    GOSUB Show
  NEXT i%
  s = 2
  FOR x = n% TO 1 STEP -s
    s = 100
    GOSUB Show
  NEXT x
  CALL Walk(n% - 1)
  PRINT "back"; n%
  EXIT SUB
Show:
  PRINT n%; i%
  RETURN
END SUB

FUNCTION Total% (n%)
  t% = 0
  IF n% > 1 THEN t% = Total%(n% - 1)
  m% = n% * 2
  FOR k% = 1 TO m%
    m% = 0
    GOSUB Add
  NEXT k%
  Total% = t%
  EXIT FUNCTION
Add:
  t% = t% + k%
  RETURN
END FUNCTION
