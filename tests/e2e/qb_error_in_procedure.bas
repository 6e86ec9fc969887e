REM -Q: errors in a SUB that the main program's handler takes, again and
REM again: the strings of the calls they left are freed.
REM options: -Q
REM sanitize: yes
REM expect: g 1
REM expect: error 11 
REM expect: g 2
REM expect: error 11 
REM expect: done
DECLARE SUB G (N%)
ON ERROR GOTO Handler
K% = 0
Again:
K% = K% + 1
IF K% > 2 THEN
  PRINT "done"
  END
END IF
CALL G(K%)
GOTO Again
Handler:
PRINT "error"; ERR
RESUME Again

SUB G (N%)
  T$ = "g" + STR$(N%)
  PRINT T$
  PRINT 1 \ 0
END SUB
