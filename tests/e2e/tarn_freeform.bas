rem Source typed in a plain editor: lower-case keywords, no blanks.
REM options: -b
REM expect: i = 1 
REM expect: i = 2 
REM expect: i = 3 
REM expect: different
REM expect:  8 
REM expect: abcd
REM expect:  1 
a=1:b%=a*2
for i=1 to 3
print "i =";i
next i
if a<>b% then print "different"
x=2^3:print x ' a remark
s$="ab"+"cd"
?s$
print 7 mod 3
end
