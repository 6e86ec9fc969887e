REM SCREEN 12: text in 8 x 16 cells mixed with drawing - boxes, a styled
REM line, lines from the graphics cursor, a circle painted inside, an arc
REM with radii, points with STEP, DRAW, VIEW with WINDOW, PALETTE - and
REM POINT reading the screen back.
SCREEN 12
COLOR 14
PRINT "Score:"; 10
LINE (10, 40)-(100, 80), 4, BF
LINE (120, 40)-STEP(50, 40), 2, B
LINE -(250, 40), 9
LINE (10, 100)-(100, 100), 15, , &HF0F0
CIRCLE (320, 100), 30, 11
PAINT (320, 100), 1, 11
CIRCLE (420, 100), 30, 12, -1.5708, -3.1416
PSET (500, 50), 13
PSET STEP(5, 0)
PRESET (500, 50)
DRAW "BM550,40 C10 R20 D20"
VIEW (100, 300)-(299, 399), 1, 15
WINDOW (0, 0)-(10, 10)
PSET (2, 8), 14
LINE (0, 0)-(10, 0), 13
WINDOW
VIEW
A = POINT(50, 60)
B = POINT(320, 100)
C = POINT(600, 470)
LOCATE 28, 1
PRINT "Bottom"
PALETTE 4, 63
K$ = ""
WHILE K$ = ""
K$ = INKEY$
WEND
SCREEN 0
PRINT A; B; C; K$
END
