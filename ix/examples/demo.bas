' demo.bas - what a translated graphics program draws: the sixteen
' colours, a fan of lines, rings, an ellipse, a filled star, a pie, a
' hatched box, markers and scaled text.  Press a key in the window to end.
SCREEN (0, 0), 640, 400, "vorn graphics demo"
DIM S_%(9, 1), H_%(3, 1), M_%(4, 1)
XCLS 1
SET TXCI 15
XTEXT (20, 45), "QuickBASIC graphics on X11", 0, 2
FOR C% = 0 TO 15
  LINE (20 + C% * 38, 70)-(50 + C% * 38, 100), C%, BF
  LINE (20 + C% * 38, 70)-(50 + C% * 38, 100), 15, B
NEXT C%
FOR I% = 0 TO 12
  LINE (20, 380)-(20 + I% * 20, 140), 9 + I% MOD 6
NEXT I%
FOR R% = 10 TO 70 STEP 10
  CIRCLE (380, 250), R%, 2 + R% / 10
NEXT R%
CIRCLE (380, 250), 90, 15, , , .4
FOR K% = 0 TO 9
  A = K% * 3.14159 / 5
  IF K% MOD 2 = 0 THEN D = 60 ELSE D = 25
  S_%(K%, 0) = 560 + D * SIN(A): S_%(K%, 1) = 180 - D * COS(A)
NEXT K%
SET FASI 1, 1
FAREA 10, S_%, 14
CIRCLE (560, 320), 50, 12, -.6, -5.7
H_%(0, 0) = 120: H_%(0, 1) = 300: H_%(1, 0) = 230: H_%(1, 1) = 300
H_%(2, 0) = 230: H_%(2, 1) = 380: H_%(3, 0) = 120: H_%(3, 1) = 380
SET FASI 3, 6
FAREA 4, H_%, 11
FOR K% = 0 TO 4
  M_%(K%, 0) = 290 + K% * 25: M_%(K%, 1) = 375
NEXT K%
SET PMTS 3, 11
PMARKER 5, M_%, 14
XTITLE "ready"
K$ = INKEY$
END
