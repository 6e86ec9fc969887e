REM hello.bas: a first program for vorn.
REM expect: Hello from vorn!
REM expect: 6 x 7 = 42 
N% = 6
PRINT "Hello from vorn!"
PRINT "6 x 7 ="; N% * 7
END
