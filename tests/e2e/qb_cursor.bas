REM -Q: POS(0) and CSRLIN follow what PRINT writes, TAB and SPC count from
REM the same column.
REM options: -Q
REM expect: Name     Age
REM expect: Christopher
REM expect:          31
REM expect: a   b
REM expect: xyz 4 
REM expect: abc
REM expect:  d   e
REM expect:  8 
PRINT "Name"; TAB(10); "Age"
PRINT "Christopher"; TAB(10); "31"
PRINT "a"; SPC(3); "b"
PRINT "xyz";
PRINT POS(0)
PRINT "abc"; TAB(2); "d";
PRINT TAB(6); "e"
PRINT CSRLIN
