REM / by a divisor that is 0 is the division-by-zero error; other
REM quotients keep their values, in conditions and subscripts too.
REM sanitize: yes
REM expect:  1.333333  3.5  3.5  2.5  3.5  2  2  2 
REM expect: more
REM expect:  0  4 
REM expect:  1 
REM stderr: Division by zero in line 19
REM status: 1
DEFINT I-N
CONST TWO = 2
DIM A(4)
A(2) = 4
X! = 4: Y! = 3: D# = 7: I = 7: J = 2: L& = 10
PRINT X! / Y!; D# / TWO; I / J; L& / 4; 7 / J; A(2) / J; X! / (Y! - 1); 2 ^ 3 / A(2)
IF I / J > 3 THEN PRINT "more"
K = I / J: PRINT A(I / J); K
PRINT X! / F!(2): J = 0
PRINT I / J
PRINT "not reached"
FUNCTION F! (N)
F! = N * 2
END FUNCTION
