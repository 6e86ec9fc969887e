REM -Q: FOR ends with its counter one step past the limit; an INTEGER counter
REM that NEXT steps past 32767 is Overflow at that NEXT, after the last pass.
REM options: -Q
REM sanitize: yes
REM expect:  4 
REM expect:  5  3  1 -1 
REM expect:  11  12  31  32 
REM expect:  32765 
REM expect:  32766 
REM expect:  32767 
REM stderr: Overflow in line 27
REM status: 1
FOR I% = 1 TO 3: NEXT I%
PRINT I%
FOR J& = 5 TO 1 STEP -2
  PRINT J&;
NEXT
PRINT J&
N% = 2
FOR I% = 1 TO 4 STEP N%
  FOR K% = 1 TO 2
    PRINT I% * 10 + K%;
NEXT K%, I%
PRINT
FOR I% = 32765 TO 32767
  PRINT I%
NEXT I%
PRINT "not reached"
