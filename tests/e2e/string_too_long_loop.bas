REM A string built a character at a time stops when it no longer fits.
REM sanitize: yes
REM expect:  1023 
REM stderr: String too long in line 7
REM status: 1
FOR I% = 1 TO 5000
  A$ = A$ + "x"
  IF LEN(A$) = 1023 THEN PRINT LEN(A$)
NEXT I%
PRINT "not reached"
