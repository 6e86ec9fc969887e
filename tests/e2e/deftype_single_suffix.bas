REM Under DEFINT A-Z a name with ! is a SINGLE variable beside the INTEGER
REM of the same name: scalars, arrays, FOR variables, INPUT and SUB
REM parameters (the common 'Start! = TIMER' of such programs).
REM stdin: 3.5
DEFINT A-Z
DECLARE SUB Show (V!)
Start! = 2.5
Start = 2.5
T! = Start! * 3
PRINT Start!; Start; T!
REM expect:  2.5  2  7.5 
DIM A!(3)
A!(1) = 1.25: A(1) = 7
PRINT A!(1); A(1)
REM expect:  1.25  7 
FOR F! = 1.5 TO 2.5 STEP .5: PRINT F!;: NEXT F!
PRINT
REM expect:  1.5  2  2.5 
IF T! <> 7.5 THEN PRINT "no" ELSE PRINT "yes"
REM expect: yes
INPUT "n"; N!
PRINT N! / 2
REM expect: n?  1.75 
CALL Show(T!)
PRINT T!
REM expect:  7.75 
REM expect:  2.5 
END

SUB Show (V!)
PRINT V! + .25
V! = V! / 3
END SUB
