REM -Q: numbers as QuickBASIC writes them: a sign blank, no leading zero,
REM 7 significant digits for a single and 16 for a double, E+nn and D+nn
REM beyond QuickBASIC's thresholds, integers and longs with all digits.
REM options: -Q
REM expect:  5 -5  0  32767 -32768 
REM expect:  1234567  12345678 -12345678  40001 
REM expect:  .5 -.25  .1 -.1 
REM expect:  .3333333  9999999  1E+07  1.234568E+07 
REM expect:  123456.7  1234568  1234567 
REM expect:  .0000001  .0000011  1.5E-07  .00001 -.00001 
REM expect:  1.234568E-02  .1234567  3.4E+38  1E+16  0 
REM expect:  3.141593  .3 -3.141593 
REM expect:  .3333333333333333  .6666666666666666  .3 
REM expect:  1000000000000000  1D+16  .0000000000000011  1.1D-16 
REM expect:  1.5D+300  1.234567890123457D+17  0 -.5 
REM expect:  .1  .00001  123456.7  12345678 -12345678 
REM expect:  .3333333333333333 
REM expect:  .5-1.5 5 1.234568E+07 .3333333333333333
REM expect:  .25|
PRINT 5; -5; 0; 32767; -32768
PRINT 1234567; 12345678; -12345678; 40000 + 1
PRINT .5; -.25; .1; -.1
PRINT 1 / 3; 9999999!; 1E7; 12345678!
A = 123456.7: B = 1234567.8: C = 1234567!: PRINT A; B; C
PRINT 1E-7; 1.1E-6; 1.5E-7; 1E-5; -1E-5
PRINT 1 / 81; .1234567; 3.4E+38; 1E+16; 0!
P = 3.14159265: S = .1 + .2: PRINT P; S; -P
PRINT 1# / 3; 2# / 3; .1# + .2#
PRINT 1D15; 1D16; 1.1D-15; 1.1D-16
PRINT 1.5D+300; 123456789012345678#; 0#; -.5#
PRINT .1#; 1D-5; 123456.7#; 12345678#; -12345678#
D# = 1 / 3: PRINT D#
PRINT STR$(.5); STR$(-1.5); STR$(5); STR$(12345678!); STR$(1# / 3)
A$ = STR$(.25) + "|": PRINT A$
