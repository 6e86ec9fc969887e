REM Print formats: packed numbers with their sign blank, 14-column fields,
REM lines kept open by ';' and ','.
REM expect: x = 5 
REM expect:  42            abc
REM expect: ab
REM expect:  1.5 -2 
REM expect: abc           z
REM expect: no newline continued
REM expect: 
REM expect:  5             after tab
REM expect: C:\DIR
REM expect: a;b 3 
REM expect:  2.5            7 
REM stderr: to stderr 7 
X = 5
PRINT "x ="; X
N% = 42
A$ = "abc"
PRINT N%, A$
PRINT "a"; "b"
PRINT 1.5; -2
PRINT A$, "z"
PRINT "no newline";
PRINT " continued"
PRINT
PRINT X,
PRINT "after tab"
PRINT "C:\DIR"
PRINT "a;b"; N% MOD 13
PRINT X / 2, 7
EPRINT "to stderr"; 7
