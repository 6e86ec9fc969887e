REM Sieve of Eratosthenes, 20 rounds up to 2000000.
DIM F%(2000000)
FOR R% = 1 TO 20
    C& = 0
    FOR I& = 2 TO 2000000
        F%(I&) = 1
    NEXT I&
    FOR I& = 2 TO 2000000
        IF F%(I&) = 1 THEN
            C& = C& + 1
            FOR J& = I& + I& TO 2000000 STEP I&
                F%(J&) = 0
            NEXT J&
        END IF
    NEXT I&
NEXT R%
PRINT C&
END
