REM A sprite moved by PUT with XOR: drawn, shown for one frame (WAIT for
REM the vertical retrace), drawn again to erase it; 30 frames at 60 a
REM second, then the last position for SLEEP 1: 1.5 seconds in all.
SCREEN 13
DIM B%(60)
LINE (0, 0)-(7, 7), 12, BF
GET (0, 0)-(7, 7), B%
PUT (0, 0), B%
FOR I% = 0 TO 29
PUT (I% * 4, 100), B%
WAIT &H3DA, 8
PUT (I% * 4, 100), B%
NEXT I%
PUT (120, 100), B%
SLEEP 1
A = POINT(0, 100)
B = POINT(121, 101)
C = POINT(60, 101)
SCREEN 0
PRINT A; B; C
END
