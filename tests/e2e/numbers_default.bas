REM Without -Q numbers print in C's %G formats; CINT rounds halves to even.
REM expect:  0.5 -0.25  0 
REM expect:  1.5E-05  123456.7 
REM expect:  5 -5  12345678 
REM expect:  1              -2             3 
REM expect: -1  0.5
REM expect:  2  4 
PRINT .5; -.25; 0
PRINT 1.5E-5; 123456.7
PRINT 5; -5; 12345678
PRINT 1, -2, 3
PRINT 5 > 3; STR$(.5)
PRINT CINT(2.5); CINT(3.5)
