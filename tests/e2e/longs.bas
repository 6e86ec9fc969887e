REM Long integers beyond the int range print and read back whole.
REM stdin: 5000000000
REM expect:  3000000000 
REM expect:  6000000000  5000000000 
C& = 3000000000
PRINT C&
D& = C& * 2
INPUT "", E&
PRINT D&; E&
END
