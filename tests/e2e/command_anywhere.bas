REM COMMAND$ in a comparison, as an argument and in a SUB: the arguments
REM of the program wherever it stands.
REM also: -Q
REM sanitize: yes
REM args: ab cd
REM expect: args: ab cd
REM expect:  5 AB CD
REM expect: in sub: ab cd 5 
REM expect: yes
DECLARE SUB ShowArgs ()
IF COMMAND$ = "" THEN PRINT "none" ELSE PRINT "args: "; COMMAND$
PRINT LEN(COMMAND$); UCASE$(COMMAND$)
ShowArgs
SUB ShowArgs
  PRINT "in sub: "; COMMAND$; LEN(COMMAND$)
  IF COMMAND$ <> "" THEN PRINT "yes"
END SUB
