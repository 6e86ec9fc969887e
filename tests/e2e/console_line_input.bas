REM LINE INPUT takes the whole line (blanks, commas and quotes) with or
REM without a prompt; INPUT$(n) takes n characters, INPUT$(n, #f) n bytes
REM of a file; ENVIRON$ reads the environment; SLEEP waits.
REM stdin: Smith, "J"  jr
REM stdin:   a,b  
REM stdin: xyz
REM expect: Name: [Smith, "J"  jr]
REM expect: [  a,b  ]
REM expect: [xy]
REM expect: [] 1
REM expect: hello
LINE INPUT "Name: "; N$
PRINT "[" + N$ + "]"
LINE INPUT A$
PRINT "[" + A$ + "]"
K$ = INPUT$(2)
PRINT "["; K$; "]"
E$ = ENVIRON$("VORN_SURELY_UNSET_NAME")
PRINT "["; E$; "]";
IF LEN(ENVIRON$(1)) > 0 THEN PRINT " 1"
SLEEP 0.1
OPEN "chars.txt" FOR OUTPUT AS #1
PRINT #1, "hello world"
CLOSE #1
OPEN "chars.txt" FOR INPUT AS #1
B$ = INPUT$(5, #1)
CLOSE #1
PRINT B$
