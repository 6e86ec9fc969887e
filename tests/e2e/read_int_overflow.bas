REM READ into an INTEGER variable of an item outside its range is the
REM overflow error.
REM sanitize: yes
REM expect: -32768  2147483647 
REM stderr: Overflow in line 9
REM status: 1
READ A%, L&
PRINT A%; L&
READ B%
PRINT "not reached"
DATA -32768, 2147483647, 32768
