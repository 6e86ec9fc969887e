rem A name and the same name with its letter's suffix, typed free-form.
REM options: -b
REM expect:  3  3 
REM expect: ab 2 
REM expect:  1  2.5 
defint i-n, x
defstr s
i% = 5 / 2
i = i + 1
print i; i%
s$ = "a"
s = s + "b"
print s; len(s$)
call half(i)
sub half(k)
k% = k \ 2
defsng x
x = k% * 2.5
print k; x
end sub
