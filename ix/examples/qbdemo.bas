REM A QuickBASIC program for SCREEN 12: a sine curve in logical
REM coordinates, circles painted inside, a DRAW figure, a sprite put with
REM GET and PUT, and text. The picture stays until a key is pressed.
SCREEN 12
DIM SPRITE%(200)
COLOR 15
PRINT "vorn: QuickBASIC graphics on the ix library"
LINE (0, 20)-(639, 20), 8
VIEW (20, 40)-(619, 239), 0, 7
WINDOW (0, -1.2)-(6.2832, 1.2)
LINE (0, 0)-(6.2832, 0), 8, , &HAAAA
PSET (0, 0), 14
FOR I% = 1 TO 200
X = I% * 6.2832 / 200
LINE -(X, SIN(X)), 14
NEXT I%
WINDOW
VIEW
FOR K% = 0 TO 5
CIRCLE (70 + K% * 100, 320), 40, 9 + K%
PAINT (70 + K% * 100, 320), K% + 1, 9 + K%
NEXT K%
DRAW "C12 BM320,420 U30 E20 F20 D30 L40"
LINE (500, 390)-(515, 405), 10, BF
CIRCLE (507, 397), 5, 4
GET (500, 390)-(515, 405), SPRITE%
FOR K% = 1 TO 5
PUT (500 + K% * 20, 430), SPRITE%, PSET
NEXT K%
LOCATE 30, 1
COLOR 7
PRINT "SCREEN 12, 640 x 480, 16 colours";
END
