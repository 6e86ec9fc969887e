REM -Q: INPUT and INPUT # split fields at commas, keep the commas of quoted
REM strings, skip leading blanks and ask again on a bad number.
REM options: -Q
REM expect: player 1| 1.5 
REM expect: Smith, J| 42 -1.5 |x  y 7|-1 
REM expect: ? Redo from start
REM expect: ?  42 
REM expect: Who? player 1| 1.5 
REM expect: Smith, J|-2.5  7 
REM expect: OneRedo from start
REM expect: One 3 
REM stdin: abc
REM stdin: 42
REM stdin: player 1 , 1.5
REM stdin:  "Smith, J" ,-2.5, 7
REM stdin: 1, 2
REM stdin: 3
OPEN "qb_input.tmp" FOR OUTPUT AS #1
PRINT #1, "player 1 , 1.5"
PRINT #1, CHR$(34) + "Smith, J" + CHR$(34) + ",42,-1.5"
PRINT #1, "x  y"; 7
CLOSE #1
OPEN "qb_input.tmp" FOR INPUT AS #1
INPUT #1, N$, S
PRINT N$; "|"; S
INPUT #1, N$, A, B, S$
PRINT N$; "|"; A; B; "|"; S$; "|"; EOF(1)
CLOSE #1
INPUT N
PRINT N
INPUT "Who"; N$, S
PRINT N$; "|"; S
INPUT "", N$, A, B%
PRINT N$; "|"; A; B%
INPUT "One", N%
PRINT N%
