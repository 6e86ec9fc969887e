REM RESTORE to an alphanumeric label; a READ into an integer rounds half
REM to even.
READ a, b$, c%
PRINT a; b$; c%
REM expect:  1.5 hello world 2 
RESTORE Second
READ d$: PRINT d$
REM expect:   padded  
DATA 1.5, hello world , 2.5
Second:
DATA "  padded  "
