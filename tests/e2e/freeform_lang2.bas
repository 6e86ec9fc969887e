rem More of the language in free form through tarn: SWAP, hexadecimal
rem literals, DEF FN, STATIC, ON GOSUB, string comparisons, and the main
rem program after its SUBs.
REM options: -b
REM expect:  2  1 
REM expect:  255 -1 
REM expect:  12 
REM expect:  1  2 
REM expect: second
REM expect: joined
REM expect: lower
declare sub tally ()
sub tally
static n%
n%=n%+1:print n%;
end sub
a=1:b=2:swap a,b:print a;b
print &hff;&hffff
def fnarea(w,h)=w*h
print fnarea(3,4)
call tally:tally:print
k%=2:on k% gosub first,second
x$="jo":y$="ined"
if x$+y$="joined" then print "joined"
while left$(x$,1)<>"j":wend
select case x$
case is<"k":print "lower"
case else:print "higher"
end select
end
first:print "first":return
second:print "second":return
