REM -Q: print zones of 14 columns, a line of 80, TAB and SPC, STR$ without
REM the trailing blank.
REM options: -Q
REM expect:  1             2             3 
REM expect: abc           def           -4 
REM expect:  1             2             3             4             5 
REM expect:  6             7            
REM expect: abcdefghijklmnop            x
REM expect:  1            -2             3 
REM expect: Name     Age
REM expect: Christopher
REM expect:          31
REM expect: a   b
REM expect:  123456  123456  123456  123456  123456  123456  123456  123456  123456  123456 
REM expect:  123456  123456  123456 
REM expect: xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM expect: 123456
REM expect: [ 1            ab]
REM expect: [ 81 ]
PRINT 1, 2, 3
PRINT "abc", "de"; "f", -4
FOR I = 1 TO 7: PRINT I,: NEXT: PRINT
PRINT "abcdefghijklmnop", "x"
PRINT 1, -2, 3
PRINT "Name"; TAB(10); "Age"
PRINT "Christopher"; TAB(10); "31"
PRINT "a"; SPC(3); "b"
FOR I = 1 TO 13: PRINT 123456;: NEXT: PRINT
PRINT "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"; "123456"
OPEN "qb_zones.tmp" FOR OUTPUT AS #1
PRINT #1, 1, "ab"
PRINT #1, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"; "123456"
CLOSE #1
OPEN "qb_zones.tmp" FOR INPUT AS #1
LINE INPUT #1, A$
PRINT "["; A$; "]"
LINE INPUT #1, A$
PRINT "["; LEN(A$); "]"
CLOSE #1
