REM DATE$ and TIME$ assignments move the program's own clock (never the
REM system's): later DATE$, TIME$ and TIMER follow them. TIMER counts
REM seconds since midnight with a fraction. A date the month has not is
REM an illegal function call.
REM expect: 01-02-2000 10:00
REM expect: timer follows
REM expect: 12-31-1999 23:59
REM expect: fraction
REM expect: 07:00 12-31-1999
REM stderr: Illegal function call in line 26
REM status: 1
DATE$ = "01-02-2000"
TIME$ = "10:00:00"
PRINT DATE$; " "; LEFT$(TIME$, 5)
T = TIMER
IF T >= 36000 AND T < 36002 THEN PRINT "timer follows"
DATE$ = "12/31/99"
TIME$ = "23:59"
PRINT DATE$; " "; LEFT$(TIME$, 5)
DO
  T1 = TIMER
LOOP WHILE T1 = INT(T1)
IF T1 <> INT(T1) THEN PRINT "fraction"
TIME$ = "7"
PRINT LEFT$(TIME$, 5); " "; DATE$
DATE$ = "02-30-2001"
