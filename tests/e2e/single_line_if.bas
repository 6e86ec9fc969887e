REM Single-line IF with ELSE, jumps and remarks.
REM expect: even 2 
REM expect: odd 3 
REM expect: big
REM expect: jumped
REM expect: block
FOR K% = 2 TO 3
    IF K% MOD 2 = 0 THEN PRINT "even"; K% ELSE PRINT "odd"; K%
NEXT K%
X = 50
IF X > 10 THEN IF X > 40 THEN PRINT "big" ELSE PRINT "medium"
IF X < 10 THEN 100 ELSE 200
100 PRINT "not here"
200 PRINT "jumped"
IF X > 1 THEN REM a block follows
    PRINT "block"
END IF
END
