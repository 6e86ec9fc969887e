REM -Q: the digits WRITE writes for a number: QuickBASIC's format without
REM the sign blank, as WRITE 1, -2.5, .5, 1E7, 32767 writes them.
REM options: -Q -c
REM expect:  1 
REM expect: 1,-2.5,.5,1E+07,32767,.3333333333333333
PRINT 1
C printf("%s,%s,", qb__wstr(1, 0), qb__wstr(-2.5f, 7));
C printf("%s,%s,", qb__wstr(.5f, 7), qb__wstr(1E7f, 7));
C printf("%s,%s\n", qb__wstr(32767, 0), qb__wstr(1.0 / 3, 16));
