rem DEFtype ranges and AS clauses typed free-form, brought into layout by -b.
REM options: -b
REM expect:  3  2 
REM expect: ab
REM expect:  70000 
defint a-c, k
defstr s-t
dim big as long
a=5/2:k=3
s="a"+"b"
print k;a
print s
big=70000
call grow(big)
sub grow(v as long)
print v
end sub
