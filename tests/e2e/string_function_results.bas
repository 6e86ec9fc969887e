REM Each call of a string FUNCTION keeps its own result: two calls in one
REM expression, a result taken from a local, a FUNCTION whose loop takes
REM many string results, and recursion.
REM sanitize: yes
REM expect: f 1f 2
REM expect: differ
REM expect: f 1-f 2
REM expect: v1v2
REM expect: zyxwvutsrqponmlkjihgfedcba|cba
REM expect: .123
PRINT F$(1) + F$(2)
IF F$(1) = F$(2) THEN PRINT "same" ELSE PRINT "differ"
A$ = F$(1) + "-" + F$(2)
PRINT A$
PRINT V$(1) + V$(2)
PRINT Rev$("abcdefghijklmnopqrstuvwxyz") + "|" + Rev$("abc")
PRINT R$(3)
FUNCTION F$ (N)
F$ = "f" + STR$(N)
END FUNCTION
FUNCTION V$ (N)
X$ = "v" + LTRIM$(STR$(N))
V$ = X$
END FUNCTION
FUNCTION Rev$ (S$)
R$ = ""
FOR I = LEN(S$) TO 1 STEP -1
R$ = R$ + MID$(S$, I, 1)
NEXT I
Rev$ = R$
END FUNCTION
FUNCTION R$ (N)
IF N = 0 THEN
R$ = "."
ELSE
R$ = R$(N - 1) + LTRIM$(STR$(N))
END IF
END FUNCTION
