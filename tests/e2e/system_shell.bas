REM SHELL runs a command after what the program printed; DOS words are
REM mapped; RANDOMIZE and PAUSE.
PRINT "before"
SHELL "echo shell ran"
REM expect: before
REM expect: shell ran
W$ = "words"
SHELL "echo two " + W$
REM expect: two words
SHELL "echo del copy"
REM expect: rm -f cp
RANDOMIZE 7
R# = RND
RANDOMIZE 7
IF R# = RND THEN PRINT "same sequence"
REM expect: same sequence
PAUSE .05
PRINT "after"
REM expect: after
