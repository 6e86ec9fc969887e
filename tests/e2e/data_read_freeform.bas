rem READ of numbers that are no numbers stops with a syntax error.
REM options: -b
REM status: 1
REM expect:  3 apples
REM stderr: Syntax error in line 8
read n%,s$
print n%;s$
read x
data 3,apples, 12abc
