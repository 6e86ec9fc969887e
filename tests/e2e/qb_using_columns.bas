REM -Q: what PRINT USING and WRITE write moves the column, so the TAB, the
REM print zone or the POS that follows counts from where they ended.
REM options: -Q
REM expect:  3.1     x
REM expect: 1,2
REM expect:  1 
REM expect: ab            c
REM expect:   5 4 
REM expect: abc
REM expect: xyzq          r
REM expect:  7   t
REM expect: abc-1.5,.3333333
REM expect: k             l
PRINT USING "##.#"; 3.14159;
PRINT TAB(10); "x"
WRITE 1, 2
PRINT POS(0)
PRINT "ab", "c"
PRINT USING "###"; 5;
PRINT POS(0)
PRINT "abc";
WRITE
PRINT USING "&!"; "xy"; "zw";
PRINT "q", "r"
OPEN "columns.txt" FOR OUTPUT AS #1
PRINT #1, USING "##"; 7;
PRINT #1, TAB(6); "t"
PRINT #1, "abc";
WRITE #1, -1.5#, 1 / 3
PRINT #1, "k", "l"
CLOSE #1
OPEN "columns.txt" FOR INPUT AS #1
DO WHILE NOT EOF(1)
  LINE INPUT #1, L$
  PRINT L$
LOOP
CLOSE #1
KILL "columns.txt"
