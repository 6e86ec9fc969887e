rem OPTION BASE 1 and an array sized by a variable, typed free-form.
REM options: -b
REM expect:  1  3 
REM expect:  6 
REM status: 1
REM stderr: Subscript out of range in line 13
option base 1
n=3
dim v(n) as long
for i=1 to n:v(i)=i:next i
print lbound(v);ubound(v)
print v(1)+v(2)+v(3)
v(0)=1
