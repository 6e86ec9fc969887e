REM An integer variable stores a value rounded half to even, up to the ends
REM of its range; one past the end is the overflow error.
REM sanitize: yes
REM expect:  2  4 -2  4  32767 -32768  32767 -1 
REM expect:  2147483647 -2147483648  3 
REM stderr: Overflow in line 15
REM status: 1
A% = 2.5: B% = 3.5: C% = -2.5: D% = 7 / 2: E% = 32767.4: F% = -32768.4
G% = &H7FFF: H% = &HFFFF
PRINT A%; B%; C%; D%; E%; F%; G%; H%
L& = 2147483647.4#: M& = -2147483648#: N& = 5 / 2 + .6
PRINT L&; M&; N&
X! = 1E+30
K% = 5
K% = X!
PRINT "not reached"
