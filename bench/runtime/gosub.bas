REM A loop that calls a GOSUB routine.
C& = 0
FOR I& = 1 TO 10000000
    GOSUB 100
NEXT I&
PRINT C&
END
100 C& = C& + I& MOD 3
RETURN
