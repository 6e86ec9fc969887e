REM -Q: INPUT and INPUT # into a STRING * n cut or pad it, never writing past
REM its length.
REM options: -Q
REM stdin: abcdefgh
REM stdin: xy
DIM F AS STRING * 4
TYPE R
N AS STRING * 3
END TYPE
DIM X AS R
INPUT "name"; F
INPUT X.N
PRINT "["; F; "]["; X.N; "]"
REM expect: name? ? [abcd][xy ]
OPEN "fixed.txt" FOR OUTPUT AS #1
PRINT #1, "qrstuvw"
PRINT #1, "z"
CLOSE #1
OPEN "fixed.txt" FOR INPUT AS #1
INPUT #1, F
LINE INPUT #1, X.N
PRINT "["; F; "]["; X.N; "]"
REM expect: [qrst][z  ]
CLOSE #1
