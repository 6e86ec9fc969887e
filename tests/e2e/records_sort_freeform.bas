rem The record table sorted by a SUB, typed free-form and brought into layout by -b.
REM options: -b
REM expect: ant 3 
REM expect: bee 5 
REM expect: cat 9 
type item
  label as string*4
  weight as long
end type
const n=3
dim shelf(1 to n) as item
for i%=1 to n:read shelf(i%).label,shelf(i%).weight:next i%
call sortitems(shelf(),n)
for i%=1 to n:print left$(shelf(i%).label,3);shelf(i%).weight:next i%
data cat,9, ant,3, bee,5
sub sortitems(s() as item,k as integer)
dim t as item
for a%=1 to k-1:for b%=a%+1 to k
if s(b%).weight<s(a%).weight then t=s(a%):s(a%)=s(b%):s(b%)=t
next b%:next a%
end sub
