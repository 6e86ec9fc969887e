REM -Q: RESUME goes back into the procedure where the error happened,
REM whose strings stay in its frame while the handler runs.
REM options: -Q
REM sanitize: yes
REM expect: error 11  in Outer
REM expect: inner after 7 
REM expect: outer after
REM expect: error 5 
REM expect: retried 3 
REM expect: F = 42 
REM expect: error 9 
REM expect: next statement
REM expect: main after
REM expect: errors 100 
REM expect: done
DECLARE SUB Outer ()
DECLARE SUB Inner (N%)
DECLARE FUNCTION Twice% (N%)
DECLARE SUB Again ()
DIM SHARED Fix%, Where$, Count%
ON ERROR GOTO Handler
Where$ = " in Outer"
CALL Outer
Fix% = 0
F% = Twice%(21): PRINT "F ="; F%
DIM A(3)
A(4) = 1: PRINT "next statement"
PRINT "main after"
FOR I% = 1 TO 100
  CALL Again
NEXT I%
PRINT "errors"; Count%
Where$ = ""
GOTO Done
Handler:
IF ERR = 11 THEN PRINT "error"; ERR; Where$ ELSE IF ERR <> 6 THEN PRINT "error"; ERR
IF ERR = 5 THEN Fix% = 3: RESUME
IF ERR = 6 THEN Count% = Count% + 1
RESUME NEXT
Done:
PRINT "done"
END

SUB Again
  X% = 32767
  X% = X% + 1
END SUB

SUB Inner (N%)
  S$ = "inner"
  N% = N% \ 0
  N% = 7
  PRINT S$; " after"; N%
END SUB

SUB Outer
  CALL Inner(K%)
  PRINT "outer after"
END SUB

FUNCTION Twice% (N%)
  T$ = MID$("abc", Fix%, 1)
  PRINT "retried"; Fix%
  Twice% = N% * 2
END FUNCTION
