REM Remarks, assignments of numbers and strings, and END: a complete C
REM file that the system's cc compiles as C89 too, and that runs.
REM cflags: -std=gnu89
n% = 3
x = 2.5
d# = 1.25
l& = 70000
a$ = "hello"
b$ = a$
LET c = 7
END
