REM The STATIC statement keeps single variables of a SUB from call to call,
REM while the other locals start again at 0.
REM expect:  1  1  a
REM expect:  2  1  aa
REM expect:  3  1  aaa
FOR I% = 1 TO 3
  Tally
NEXT I%
END

SUB Tally
  STATIC Calls%, Trail$
  Calls% = Calls% + 1
  Fresh% = Fresh% + 1
  Trail$ = Trail$ + "a"
  PRINT Calls%; Fresh%; " "; Trail$
END SUB
