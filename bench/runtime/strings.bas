REM String building with MID$, LEFT$ and concatenation.
T$ = ""
N& = 0
FOR I& = 1 TO 1000000
    T$ = T$ + CHR$(65 + I& MOD 26)
    IF LEN(T$) > 50 THEN T$ = MID$(T$, 10, 30)
    N& = N& + LEN(LEFT$(T$, 5))
NEXT I&
PRINT N&; T$
END
