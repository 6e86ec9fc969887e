REM DO and LOOP in all five forms, EXIT DO and EXIT FOR (also from an
REM inner loop), and NEXT closing several loops.
REM expect:  3 
REM expect:  3 
REM expect:  1 
REM expect:  5 
REM expect:  0 
REM expect:  4 
REM expect: 11 12 21 22
REM expect:  7 
REM expect:  2  3 
I% = 0
DO WHILE I% < 3
  I% = I% + 1
LOOP
PRINT I%
I% = 0
DO UNTIL I% = 3
  I% = I% + 1
LOOP
PRINT I%
I% = 0
DO
  I% = I% + 1
LOOP WHILE I% > 5
PRINT I%
DO: I% = I% + 1: LOOP UNTIL I% >= 5
PRINT I%
I% = 0
DO
  IF I% = 0 THEN EXIT DO
  I% = I% + 1
LOOP
PRINT I%
DO
  I% = I% + 1
  IF I% = 4 THEN EXIT DO
LOOP
PRINT I%
FOR I% = 1 TO 2
  FOR J% = 1 TO 2
    PRINT MID$(STR$(I% * 10 + J%), 2);
    IF J% < 2 OR I% < 2 THEN PRINT " ";
NEXT J%, I%
PRINT
K% = 0
DO
  FOR J% = 1 TO 10
    K% = K% + 1
    IF K% = 7 THEN EXIT DO
  NEXT J%
LOOP
PRINT K%
FOR I% = 1 TO 10
  DO WHILE 1
    IF I% = 2 THEN EXIT FOR
    EXIT DO
  LOOP
NEXT I%
PRINT I%;
FOR I% = 1 TO 10
  IF I% = 3 THEN EXIT FOR
NEXT
PRINT I%
