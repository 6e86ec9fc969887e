REM DEF FN of several lines: EXIT DEF, the main program's variables seen
REM and changed, parameters as values (numbers rounded into integer
REM parameters, strings copied), STATIC names of its own, a string
REM function, one without parameters, and the main program's arrays.
REM sanitize: yes
REM expect:  12  10 
REM expect:  0  10  5 
REM expect:  0 
REM expect:  15 
REM expect:  18  2  18 
REM expect:  7  8 
REM expect:  3   7 
REM expect: cba 1 abc
REM expect: yx 2 abc
REM expect: [] 100 
REM expect:  3  4  2 
REM expect:  3  15 
REM expect:  14  28 
REM expect:  5  7 
DEF FNClamp% (v%, lo%, hi%)
   IF v% < lo% THEN FNClamp% = lo%: EXIT DEF
   IF v% > hi% THEN FNClamp% = hi%: EXIT DEF
   FNClamp% = v%
END DEF
DEF FNArea (w, h) = w * h
PRINT FNArea(3, 4); FNClamp%(15, 0, 10)
PRINT FNClamp%(-4, 0, 10); FNClamp%(10, 0, 10); FNClamp%(5, 0, 10)

REM Not assigned: the value is 0.
DEF FNNothing (x)
   IF x > 0 THEN EXIT DEF
END DEF
PRINT FNNothing(1)

REM Every name but the parameters is the main program's.
total = 10: calls% = 0
DEF FNAdd (x)
   calls% = calls% + 1
   total = total + x
   last = x
   FNAdd = total
END DEF
PRINT FNAdd(5)
t = FNAdd(3)
PRINT t; calls%; total

REM A parameter is a value of its own: the caller's variable keeps its
REM value, and a main variable of the parameter's name is not touched.
x = 7
DEF FNBump (x)
   x = x + 1
   FNBump = x
END DEF
y = 7
PRINT y; FNBump(y)
PRINT last; " ";: PRINT x

REM Strings are copied; STATIC n is the function's own and keeps its value.
n = 100
DEF FNRev$ (s$)
   STATIC n
   n = n + 1
   r$ = ""
   FOR i = LEN(s$) TO 1 STEP -1
      r$ = r$ + MID$(s$, i, 1)
   NEXT i
   s$ = "changed"
   FNRev$ = r$ + STR$(n)
END DEF
a$ = "abc"
PRINT FNRev$(a$); " "; a$
PRINT FNRev$("xy"); " "; a$

DEF FNEmpty$ (s$)
   IF s$ = "" THEN EXIT DEF
   FNEmpty$ = s$
END DEF
PRINT "["; FNEmpty$(""); "]"; n

REM Integer parameters and results are rounded.
DEF FNHalf% (k%)
   FNHalf% = k% / 2
END DEF
PRINT FNClamp%(2.6, 0, 10); FNHalf%(7); FNHalf%(5)

REM Without parameters, called by its bare name.
seed = 7
DEF FNNext
   seed = (seed * 13 + 5) MOD 31
   FNNext = seed
END DEF
q = FNNext
PRINT q; calls% + FNNext

REM The main program's arrays, and another DEF FN.
DIM sq(5)
FOR k = 1 TO 5: sq(k) = k * k: NEXT k
DEF FNSum (m)
   s = 0
   FOR j = 1 TO m
      s = s + sq(j)
   NEXT j
   FNSum = s + FNClamp%(j, 0, 9)
END DEF
s3 = FNSum(3) - 4
s4 = FNSum(4) - 7
PRINT s3; s4
PRINT j; FNClamp%(j, 0, 10) + 2
END
