REM Long integers beyond the INTEGER range print and read back whole, up
REM to the ends of the LONG range.
REM stdin: -2147483648
REM expect:  2000000000 
REM expect:  2147483647 -2147483648 
C& = 2000000000
PRINT C&
D& = C& + 147483647
INPUT "", E&
PRINT D&; E&
END
