REM Nested numeric loops.
S# = 0
FOR I& = 1 TO 20000
    FOR J& = 1 TO 20000
        S# = S# + I& * J& * .001
    NEXT J&
NEXT I&
PRINT S#
END
