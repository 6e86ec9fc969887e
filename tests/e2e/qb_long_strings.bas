REM -Q: strings of up to 32767 characters, built by concatenation, searched,
REM cut, kept in a SUB's local (empty again at each call) and an array,
REM written to a file and read back whole; one character more is too long.
REM options: -Q
REM sanitize: yes
REM expect:  5000 XYZAB 26  4992 
REM expect:  32767 789abcde 16  32751 
REM expect:  32767 789abcdeu
REM expect:  32767 789abcdeu
REM expect:  5000  32767 end
REM expect: same
REM stderr: String too long in line 43
REM status: 1
DECLARE SUB Tail (S$)
DIM A$(3)
B$ = ""
FOR I% = 1 TO 5000
  B$ = B$ + CHR$(65 + (I% - 1) MOD 26)
NEXT I%
PRINT LEN(B$); MID$(B$, 4990, 5); INSTR(B$, "ZA"); INSTR(4990, B$, "ZA")
D$ = "0123456789abcdef"
FOR I% = 1 TO 10
  D$ = D$ + D$
NEXT I%
D$ = D$ + LEFT$(D$, 16383)
PRINT LEN(D$); MID$(D$, 32760); INSTR(D$, "f0"); INSTR(32750, D$, "ef")
A$(2) = D$
CALL Tail(A$(2))
CALL Tail(A$(2))
OPEN "longstr.txt" FOR OUTPUT AS #1
PRINT #1, B$
PRINT #1, D$
PRINT #1, "end"
CLOSE #1
OPEN "longstr.txt" FOR INPUT AS #1
LINE INPUT #1, E$
LINE INPUT #1, F$
LINE INPUT #1, G$
CLOSE #1
KILL "longstr.txt"
PRINT LEN(E$); LEN(F$); G$
IF E$ = B$ AND F$ = D$ THEN PRINT "same"
D$ = D$ + "x"
PRINT "not reached"
END

SUB Tail (S$)
  T$ = MID$(S$, 1, 16000) + MID$(S$, 16001)
  U$ = U$ + "u"
  PRINT LEN(T$); RIGHT$(T$, 8); U$
END SUB
