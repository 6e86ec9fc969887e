REM Compiled with -DVORN_NO_CHECKS the subscripts are not checked; a
REM program that keeps to its bounds runs as before.
REM sanitize: yes
REM cflags: -DVORN_NO_CHECKS
REM expect:  30 
DIM A%(10)
FOR I% = 0 TO 10
  A%(I%) = I% * 3
NEXT I%
PRINT A%(10)
