REM SCREEN 13: 320 x 200 in 256 colours, shown twice as large; the VGA's
REM default palette, PALETTE with a VGA colour number, GET and PUT with
REM PSET, XOR and OR, the array's header, a circle with the mode's aspect
REM and text in the 40-column grid.
SCREEN 13
DIM S%(100)
LINE (0, 0)-(9, 9), 40, BF
LINE (10, 0)-(19, 9), 44, BF
LINE (20, 0)-(29, 9), 20, BF
LINE (30, 0)-(39, 9), 104, BF
PALETTE 1, 63 + 256 * 32
LINE (40, 0)-(49, 9), 1, BF
LINE (100, 50)-(109, 59), 14, BF
PSET (104, 54), 4
GET (100, 50)-(109, 59), S%
PUT (150, 50), S%, PSET
PUT (150, 50), S%
PUT (200, 50), S%, XOR
LINE (250, 50)-(259, 59), 9, BF
PUT (250, 50), S%, OR
CIRCLE (160, 150), 40, 10
LOCATE 25, 40
PRINT "X";
K$ = ""
WHILE K$ = ""
K$ = INKEY$
WEND
SCREEN 0
PRINT S%(0); S%(1)
END
