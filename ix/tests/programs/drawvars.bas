REM DRAW with variables: X runs the commands of a string variable, "="
REM takes a move, colour, angle or scale from a numeric variable.  PAINT
REM with a tile and a background.
SCREEN 12
BOX$ = "R20 D20 L20 U20"
DRAW "BM10,10 X" + VARPTR$(BOX$)
DRAW "BM50,10 C14 X" + VARPTR$(BOX$) + "; BM55,15 X" + VARPTR$(BOX$)
N% = 30
C = 10
DRAW "BM100,10 C=" + VARPTR$(C) + " R=" + VARPTR$(N%) + ";"
A% = 90
DRAW "BM150,40 TA=" + VARPTR$(A%) + " R20 TA0"
S% = 8
DRAW "BM200,10 S=" + VARPTR$(S%) + " C12 D5 S4"
X% = 300: Y% = 30
DRAW "C13 BM=" + VARPTR$(X%) + ",=" + VARPTR$(Y%) + " R10"
DX% = 20: DY% = 10
DRAW "C11 BM400,30 M+=" + VARPTR$(DX%) + ",-=" + VARPTR$(DY%)
REM a box painted with dots, then over them with a tile of two rows, the
REM dots named as its background; a tile whose last planes are CHR$(0)
LINE (10, 100)-(90, 180), 14, B
DOTS$ = STRING$(4, &H55)
PAINT (50, 140), DOTS$, 14
PAINT (50, 140), STRING$(4, &HF0) + STRING$(4, &HF), 14, DOTS$
LINE (110, 100)-(190, 180), 14, B
PAINT (150, 140), CHR$(255) + CHR$(0) + CHR$(0) + CHR$(0), 14
K$ = ""
WHILE K$ = ""
K$ = INKEY$
WEND
SCREEN 0
PRINT "done"
END
