REM Arrays of records and of fixed strings, shared with a SUB; READ and
REM RESTORE to a label into fixed strings.
TYPE Card
Suit AS STRING * 5
Value AS INTEGER
END TYPE
DIM SHARED deck(3) AS Card
DIM SHARED Names(1 TO 2) AS STRING * 4
DIM SHARED Grid(-1 TO 1, 2) AS LONG
DIM Tags(2) AS STRING * 3
deck(2).Suit = "Clubs!"
deck(2).Value = 7
Names(1) = "abcdef"
Names(2) = "x"
Tags(1) = "long tag"
Grid(-1, 2) = 100000
CALL Show
REM expect: Clubs 7 [abcdx   ] 100000 
PRINT "["; Tags(1); "]"
REM expect: [lon]
READ Names(2)
PRINT "["; Names(2); "]"
REM expect: [qwer]
RESTORE Again
READ Tags(0)
PRINT Tags(0)
REM expect: qwe
Again:
DATA "qwertyuiop"
END

SUB Show
PRINT deck(2).Suit; deck(2).Value; "["; Names(1); Names(2); "]"; Grid(-1, 2)
END SUB
