REM COMMON SHARED with a block name, a type and an array DIMmed later.
REM expect:  70000 a
COMMON SHARED /blk/ Total AS LONG, Names$()
DIM Names$(2)
Total = 70000
Names$(1) = "a"
CALL S
END
SUB S
PRINT Total; Names$(1)
END SUB
