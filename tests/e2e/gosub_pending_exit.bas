REM A SUB or FUNCTION that ends with a GOSUB of its own pending drops that
REM return point: a RETURN of its caller goes back to the caller's GOSUB.
REM sanitize: yes
REM expect: after inner
REM expect: back in outer
REM expect:  3 
REM expect: fell off
REM expect: done
GOSUB Outer
PRINT "done"
END
Outer:
S 0
S 1
PRINT "back in outer"
PRINT F(3)
T
RETURN
SUB S (N)
GOSUB Inner
PRINT "after inner"
EXIT SUB
Inner:
IF N = 1 THEN EXIT SUB
RETURN
END SUB
FUNCTION F (N)
GOSUB Twice
EXIT FUNCTION
Twice:
F = N
IF N > 0 THEN EXIT FUNCTION
RETURN
END FUNCTION
SUB T
GOSUB Last
Last:
PRINT "fell off"
END SUB
