REM A value passed to an INTEGER parameter is stored as an assignment
REM stores it: rounded half to even, and outside the range the overflow
REM error.
REM sanitize: yes
REM expect:  2  4  32767 
REM stderr: Overflow in line 11
REM status: 1
X = 1.75
Show 2.5: Show X * 2: Show 32767
PRINT
Show X * 1E+30
PRINT "not reached"
SUB Show (N%)
PRINT N%;
END SUB
