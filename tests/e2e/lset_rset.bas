REM LSET and RSET keep the length of the string they store into: its
REM current one, or n for a STRING * n; blanks pad, the right end is cut.
REM also: -Q
REM sanitize: yes
REM expect: [x  ][  x][wxy]
REM expect: [ab   ][  abc][ ab ]
REM expect: [     wxy][wxy]
TYPE Rec
  nm AS STRING * 4
END TYPE
DIM R AS STRING * 5, p AS Rec
a$ = "abc"
LSET a$ = "x": PRINT "["; a$; "]";
RSET a$ = "x": PRINT "["; a$; "]";
RSET a$ = "wxyz": PRINT "["; a$; "]"
LSET R = "ab": PRINT "["; R; "]";
RSET R = "ab" + "c": PRINT "["; R; "]";
RSET p.nm = "ab ": PRINT "["; p.nm; "]"
DIM N$(2)
N$(1) = "12345678"
RSET N$(1) = a$: PRINT "["; N$(1); "]";
RSET a$ = a$ + "q": PRINT "["; a$; "]"
