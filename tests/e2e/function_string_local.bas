REM A string FUNCTION that ends by assigning one of its own strings gives
REM each call its own text, also when two calls meet in one statement.
REM sanitize: yes
REM expect: xxx-xxxxx
REM expect: ab|abab
DECLARE FUNCTION Rep$ (N%, S$)
PRINT Rep$(3, "x"); "-"; Rep$(5, "x")
A$ = Rep$(1, "ab")
B$ = Rep$(2, "ab")
PRINT A$; "|"; B$
END

FUNCTION Rep$ (N%, S$)
  T$ = ""
  FOR I% = 1 TO N%
    T$ = T$ + S$
  NEXT I%
  Rep$ = T$
END FUNCTION
