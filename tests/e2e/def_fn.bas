REM Single-line DEF FN: parameters, module variables, an INTEGER result,
REM a string function and a function without parameters.
REM expect:  12  21 
REM expect:  4 
REM expect: abc!
REM expect:  13 
Scale = 3
DEF FNArea (W, H) = W * H
DEF FNScaled (X) = X * Scale
DEF FNHalf% (N%) = N% / 2
DEF FNBang$ (S$) = S$ + "!"
DEF FNTwelve = 12
PRINT FNArea(3, 4); FNArea(1 + 2, 3 + 4)
PRINT FNHalf%(7)
PRINT FNBang$("abc")
Scale = 1
PRINT FNScaled(1) + FNTwelve
