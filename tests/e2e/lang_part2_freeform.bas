rem Typed free-form: arrays without DIM under OPTION BASE 1, a FUNCTION
rem that changes the fields of the caller's record, and INPUT of a
rem STRING * n among other items.
REM options: -b
REM stdin: Abercrombie, 12
REM expect:  1  10  30 
REM expect:  5  5  4 
REM expect: ? [Aberc] 12 
option base 1
type pair
a as integer
b as integer
end type
dim p as pair, nm as string * 5
for i% = 1 to 10: sq(i%) = i% * 3: next i%
print lbound(sq); ubound(sq); sq(10)
p.a = 4: p.b = 5
x = turn(p)
print x; p.a; p.b
input nm, n%
print "["; nm; "]"; n%
function turn (q as pair)
t% = q.a: q.a = q.b: q.b = t%
turn = q.a
end function
