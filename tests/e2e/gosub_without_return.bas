REM A program may GOSUB to a routine that ends the program without RETURN.
REM sanitize: yes
REM expect: in routine
GOSUB 10
PRINT "not reached"
10 PRINT "in routine"
END
