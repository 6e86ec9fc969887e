REM FOR takes its limit and its step once, before the first pass: changing
REM them in the body changes nothing, also with EXIT FOR and nested loops.
REM sanitize: yes
REM expect:  1  2  3 
REM expect:  10  7  4  1 
REM expect:  3  5 
N = 3
FOR I = 1 TO N
  PRINT I;
  N = N + 1
NEXT I
PRINT
S = -3
FOR I = 10 TO 1 STEP S
  PRINT I;
  S = 1
NEXT I
PRINT
FOR I = 1 TO N
  FOR J = 1 TO N
    IF J = 3 THEN EXIT FOR
  NEXT J
  IF I = 5 THEN EXIT FOR
NEXT I
PRINT J; I
