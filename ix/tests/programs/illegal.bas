REM Graphics statements fail as in QuickBASIC: a CIRCLE angle beyond
REM 2 pi is accepted as 6.2832, drawing after SCREEN 0 is an Illegal
REM function call that names its line.
SCREEN 12
CIRCLE (100, 100), 50, 2, 0, 6.2832
SCREEN 0
PRINT "text mode"
PSET (1, 1), 2
PRINT "not reached"
END
