REM -Q: console INPUT with several variables of mixed types, a quoted
REM string holding a comma, the ; and , prompt forms and INPUT ; ; too few
REM items or text after a quoted item ask again with "Redo from start", and
REM an empty response gives "" and 0.
REM options: -Q
REM expect: Name, age? Smith, J 42 
REM expect: Values:  150 hello world
REM expect: Same line? | 7 
REM expect: ? Redo from start
REM expect: ?  3 
REM expect: ? Redo from start
REM expect: ? a 1 
REM expect: ? [] 0 
REM stdin: "Smith, J", 42
REM stdin: 1.5E2,  hello world  
REM stdin: 7
REM stdin: 1
REM stdin: 1, 2
REM stdin: "a" x, 1
REM stdin: "a",1
REM stdin:   
INPUT "Name, age"; N$, A%
PRINT N$; A%
INPUT "Values: ", X, Y$
PRINT X; Y$
INPUT; "Same line"; Z
PRINT "|"; Z
INPUT A, B
PRINT A + B
INPUT ""; Q$, R
PRINT Q$; R
INPUT S$, K
PRINT "["; S$; "]"; K
