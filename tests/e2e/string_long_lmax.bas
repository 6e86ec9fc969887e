REM Compiled with a larger LMAX, the program holds longer strings.
REM sanitize: yes
REM cflags: -DLMAX=8192
REM expect:  5000 xxxxx
FOR I% = 1 TO 5000
  A$ = A$ + "x"
NEXT I%
B$ = A$ + "y"
PRINT LEN(A$); LEFT$(B$, 5)
