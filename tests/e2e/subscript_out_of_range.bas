REM A subscript past the array's last element stops the program.
REM sanitize: yes
REM expect: x
REM stderr: Subscript out of range in line 10
REM status: 1
DIM S$(5)
S$(5) = "x"
PRINT S$(5)
I% = 6
S$(I%) = "y"
PRINT "not reached"
