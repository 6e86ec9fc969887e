REM The text grid of SCREEN 12 with WIDTH 80, 60 (8 x 8 cells), VIEW PRINT
REM rows 3 to 5 scrolling alone while the rows above keep a red band,
REM CLS 2 clearing only them, then the whole screen again.
SCREEN 12
WIDTH 80, 60
LINE (0, 0)-(639, 7), 4, BF
LINE (0, 272)-(639, 279), 4, BF
VIEW PRINT 3 TO 5
COLOR 14
PRINT "A"
PRINT "BBBBBBBBBB"
PRINT "C"
PRINT "D";
VIEW PRINT 20 TO 30
PRINT "gone"
CLS 2
PRINT "EEEE"
VIEW PRINT
LOCATE 60, 1
PRINT "Z";
REM no grid of 40 columns here: the error leaves the picture up until a
REM key is pressed
WIDTH 40
PRINT "not reached"
END
