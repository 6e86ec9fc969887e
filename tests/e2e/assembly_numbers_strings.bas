REM Remarks, assignments of numbers and strings, and END: a complete C
REM file that every compiler of the matrix takes, as C89 too, and that runs.
n% = 3
x = 2.5
d# = 1.25
l& = 70000
a$ = "hello"
b$ = a$
LET c = 7
END
