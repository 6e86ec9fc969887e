REM Seventeen string results in one statement and seventeen values in one
REM CALL each keep their own place; a SUB may change a literal it was passed.
REM sanitize: yes
REM expect: ABCDEFGHIJKLMNOPQ
REM expect:  153 
REM expect:  1  17 
REM expect: changed
DECLARE SUB Sum (A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q)
DECLARE SUB Change (S$)
A$ = CHR$(65) + CHR$(66) + CHR$(67) + CHR$(68) + CHR$(69) + CHR$(70) + CHR$(71) + CHR$(72) + CHR$(73) + CHR$(74) + CHR$(75) + CHR$(76) + CHR$(77) + CHR$(78) + CHR$(79) + CHR$(80) + CHR$(81)
PRINT A$
CALL Sum(1 + 0, 2 + 0, 3 + 0, 4 + 0, 5 + 0, 6 + 0, 7 + 0, 8 + 0, 9 + 0, 10 + 0, 11 + 0, 12 + 0, 13 + 0, 14 + 0, 15 + 0, 16 + 0, 17 + 0)
CALL Change("literal")
END
SUB Sum (A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q)
  PRINT A + B + C + D + E + F + G + H + I + J + K + L + M + N + O + P + Q
  PRINT A; Q
END SUB
SUB Change (S$)
  S$ = "changed"
  PRINT S$
END SUB
