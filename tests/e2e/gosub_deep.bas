REM GOSUB nests as deep as the program recurses, and each RETURN goes back
REM to the statement after its own GOSUB.
REM sanitize: yes
REM expect:  5000 
REM expect:  0 
REM expect: done
N% = 0
GOSUB 100
PRINT M%
PRINT N%
PRINT "done"
END
100 N% = N% + 1
IF N% > M% THEN M% = N%
IF N% < 5000 THEN GOSUB 100
N% = N% - 1
RETURN
