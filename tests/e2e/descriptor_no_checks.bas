REM Compiled with -DVORN_NO_CHECKS the subscripts of arrays with run-time
REM bounds go unchecked as those of the others do; a program that keeps to
REM its bounds runs as before, and an erased array is still no array.
REM sanitize: yes
REM cflags: -DVORN_NO_CHECKS
REM status: 1
REM stderr: Subscript out of range in line 16
N = 4
DIM B(1 TO N, -1 TO 1)
FOR I% = 1 TO N
B(I%, -1) = I%: B(I%, 1) = I% * 10
NEXT I%
PRINT B(4, -1) + B(2, 1); UBOUND(B)
REM expect:  24  4 
ERASE B
PRINT B(1, 1)
PRINT "not reached"
