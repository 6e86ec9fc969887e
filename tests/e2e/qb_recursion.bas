REM -Q: recursive SUBs and FUNCTIONs with long string locals and string
REM arguments reach thousands of levels; each call has its own strings,
REM also in SELECT CASE and SWAP, and EXIT SUB and EXIT FUNCTION leave them;
REM a FUNCTION keeps the string its caller computed for it and changes the
REM caller's variable.
REM options: -Q
REM sanitize: yes
REM expect:  2000 
REM expect: aba abb aaa aab bba bbb baa bab 
REM expect: 9876543210zyxwvutsrqponmlkjihgfedcba
REM expect: ab! 3 
REM expect:  20000 
REM expect: hi!!!
REM expect:  0  6 
REM expect: hello
DECLARE FUNCTION Depth% (N%)
DECLARE SUB Walk (N%, P$)
DECLARE FUNCTION Rev$ (S$)
DECLARE SUB Deep (N%, S$)
DECLARE SUB Echo (N%, S$)
DECLARE SUB Count (A() AS INTEGER)
DECLARE SUB Hello ()
DECLARE FUNCTION Grow% (S$)
DIM A(3) AS INTEGER
PRINT Depth%(2000)
CALL Walk(3, "")
PRINT
PRINT Rev$("abcdefghijklmnopqrstuvwxyz0123456789")
A$ = "ab"
N% = Grow%(A$)
PRINT A$; N%
CALL Deep(1000, STRING$(20000, "y"))
CALL Echo(3, "hi")
CALL Count(A())
PRINT A(0); A(3)
CALL Hello
END

SUB Count (A() AS INTEGER)
  FOR I% = 0 TO 3
    A(I%) = I% * 2
  NEXT I%
END SUB

SUB Deep (N%, S$)
  IF N% > 0 THEN
    CALL Deep(N% - 1, S$ + "")
  ELSE
    PRINT LEN(S$)
  END IF
END SUB

FUNCTION Depth% (N%)
  S$ = STRING$(100, "x")
  IF N% = 0 THEN EXIT FUNCTION
  Depth% = Depth%(N% - 1) + LEN(S$) \ 100
END FUNCTION

SUB Echo (N%, S$) STATIC
  IF N% > 0 THEN
    CALL Echo(N% - 1, S$ + "!")
  ELSE
    PRINT S$
  END IF
END SUB

FUNCTION Grow% (S$)
  S$ = S$ + "!"
  Grow% = LEN(S$)
END FUNCTION

SUB Hello
  H$ = "hello"
  PRINT H$
END SUB

FUNCTION Rev$ (S$)
  SELECT CASE S$
    CASE ""
      Rev$ = ""
    CASE ELSE
      T$ = Rev$(MID$(S$, 2))
      Rev$ = T$ + LEFT$(S$, 1)
  END SELECT
END FUNCTION

SUB Walk (N%, P$)
  IF N% = 0 THEN
    PRINT P$; " ";
    EXIT SUB
  END IF
  L$ = P$ + "a"
  R$ = P$ + "b"
  IF N% = 2 THEN SWAP L$, R$
  CALL Walk(N% - 1, L$)
  CALL Walk(N% - 1, R$ + "")
END SUB
