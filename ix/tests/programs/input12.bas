REM INPUT on a SCREEN 12: the prompt and the typed line in the window,
REM Backspace taking a character back; the values reach the program.
SCREEN 12
INPUT "Name"; N$
INPUT "Age"; A%
PRINT "Hello "; N$
K$ = ""
WHILE K$ = ""
K$ = INKEY$
WEND
SCREEN 0
PRINT N$; A%
END
