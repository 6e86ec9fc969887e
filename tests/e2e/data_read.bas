REM DATA, READ and RESTORE: numbers, quoted and unquoted strings, empty
REM items, array elements, RESTORE to a line, and Out of DATA at the end.
REM status: 1
REM stderr: Out of DATA in line 25
READ A, B$, C%
PRINT A; B$; C%
REM expect:  1.5 hello world 2 
RESTORE 200
READ D$: PRINT D$
REM expect:   padded  
DIM T(3)
FOR I% = 1 TO 3
READ T(I%)
NEXT I%
PRINT T(1) + T(2) + T(3)
REM expect:  60 
RESTORE
READ A
PRINT A
REM expect:  1.5 
RESTORE 100
READ H&, E$, Q, N$, R#
PRINT H&; "["; E$; "]"; Q; N$; R#
REM expect:  31 [] 1000 1.50 25 
READ Z
PRINT "not reached"
DATA 1.5, hello world , 2.5
200 REM the second table
DATA "  padded  "
DATA 10, 20, 30
100 DATA &H1F, , 1E3, 1.50, 2.5D1
