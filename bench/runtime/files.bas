REM A file written with PRINT # and read back with INPUT #.
OPEN "bench.dat" FOR OUTPUT AS #1
FOR I& = 1 TO 1000000
    PRINT #1, I&; I& * 2
NEXT I&
CLOSE #1
OPEN "bench.dat" FOR INPUT AS #1
S# = 0
FOR I& = 1 TO 1000000
    INPUT #1, A&, B&
    S# = S# + A& + B&
NEXT I&
CLOSE #1
PRINT S#
END
