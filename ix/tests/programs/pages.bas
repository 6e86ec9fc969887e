REM SCREEN 7 with pages: drawn on page 1 while page 0 is shown, then
REM shown by PCOPY 1, 0. The box is painted with a tile of white and
REM black columns (a byte of each of the four planes per row).  Back on
REM the terminal, its one page, 0, is there to choose.
SCREEN 7, 0, 1, 0
LINE (10, 10)-(50, 50), 4, B
T$ = CHR$(170) + CHR$(170) + CHR$(170) + CHR$(170)
PAINT (30, 30), T$, 4
LINE (100, 10)-(120, 30), 2, BF
K$ = ""
WHILE K$ = ""
K$ = INKEY$
WEND
PCOPY 1, 0
K$ = ""
WHILE K$ = ""
K$ = INKEY$
WEND
SCREEN 0, 0, 0, 0
PRINT "done"
END
