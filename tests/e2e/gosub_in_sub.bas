REM GOSUB inside a SUB returns inside the SUB, also when the main program
REM has return points of its own.
REM sanitize: yes
REM expect: main
REM expect: sub 1 
REM expect: sub 2 
REM expect: back in sub
REM expect: back in main
DECLARE SUB Work (N%)
GOSUB 100
PRINT "back in main"
END
100 PRINT "main"
CALL Work(1)
RETURN
SUB Work (N%)
  GOSUB 200
  PRINT "back in sub"
  EXIT SUB
200 PRINT "sub"; N%
  N% = N% + 1
  IF N% < 3 THEN GOSUB 200
  RETURN
END SUB
