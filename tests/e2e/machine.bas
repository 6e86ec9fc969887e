REM Hardware statements mean nothing on Unix: the program goes on without
REM them, and PEEK and INP read 0.
REM expect: start
REM expect:  0 
REM expect: end
DEF SEG = &H40
PRINT "start"
X = PEEK(23) + INP(96)
POKE 23, 0
OUT 968, 0
WAIT 986, 8
SOUND 440, 9
PLAY "cde"
WIDTH 80
KEY OFF
PRINT X
DEF SEG
PRINT "end"
