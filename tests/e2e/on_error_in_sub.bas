REM ON ERROR GOTO executed inside a SUB enables the main program's handler:
REM it catches an error of the main program (RESUME NEXT goes on after it)
REM and one raised inside another SUB (RESUME label goes on at the main
REM program's label).
REM expect: error 11 
REM expect: after 0 
REM expect: error 5 
REM expect: done
CALL Setup
X = 1 \ 0
PRINT "after"; X
CALL Work
PRINT "not reached"
Done:
PRINT "done"
END
Handler:
PRINT "error"; ERR
IF ERR = 5 THEN RESUME Done
RESUME NEXT
SUB Setup
  ON ERROR GOTO Handler
END SUB
SUB Work
  A$ = MID$("abc", 0)
  PRINT "not reached either"
END SUB
