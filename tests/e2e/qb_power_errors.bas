REM ^ fails as QuickBASIC's does: a negative base with a fractional power
REM is an illegal function call, 0 ^ -1 a division by zero, a SINGLE
REM result past its range an overflow.
REM options: -Q
REM sanitize: yes
REM expect:  1024  .0625  64 -8 
REM expect: error 5 
REM expect: error 11 
REM expect: error 6 
ON ERROR GOTO Handler
PRINT 2 ^ 10; 4 ^ -2; 2 ^ 3 ^ 2; (-2) ^ 3
X = (-8) ^ (1 / 3)
Y = 0 ^ -1
Z = 10 ^ 39
END
Handler:
PRINT "error"; ERR
RESUME NEXT
