REM Strings of a SUB, its locals and its parameters, are bounded as well.
REM sanitize: yes
REM expect: ok
REM stderr: String too long in line 14
REM status: 1
DECLARE SUB Grow (P$)
A$ = SPACE$(1000)
CALL Grow(A$)
PRINT "not reached"
END
SUB Grow (P$)
  L$ = P$ + ""
  PRINT "ok"
  P$ = P$ + L$
END SUB
