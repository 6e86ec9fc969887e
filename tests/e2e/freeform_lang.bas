rem Free-form source of the language's structures, through tarn: keywords
rem in any case, names in any case (one variable each), labels in any case.
REM options: -b
REM expect:  6 
REM expect: two
REM expect: mid
REM expect:  1  2  3 
REM expect: b-z
REM expect:  2  1 
REM expect:  120 
REM expect: done
x = 5: X = X + 1: print x
select case x-4
case 1: print "one"
case 2,3: print "two"
case else: print "many"
end select
n%=5
if n%<3 then
print "low"
elseif n%<7 then
print "mid"
else
print "high"
end if
i%=0
do
i%=i%+1:print i%;
loop until i%>=3
print
k$="q"
select case k$
case "a"
print "a"
case is>"a"
print "b-z"
end select
a%=1:b%=2
swapem a%,b%
print a%;b%
print fact&(5)
goto Fin
again: print "not here"
fin: print "done"
end
sub swapem(p%,q%)
t%=p%:p%=q%:q%=t%
end sub
function fact&(n%)
if n%<=1 then fact&=1:exit function
fact&=n%*fact&(n%-1)
end function
