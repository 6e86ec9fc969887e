REM A function called outside its domain stops the program with
REM QuickBASIC's message and status 1.
REM expect: before
REM stderr: Illegal function call in line 8
REM status: 1
PRINT "before"
X = -1
PRINT SQR(X)
PRINT "not reached"
