REM Records: TYPE with numbers, STRING * n and a nested TYPE; fields in
REM expressions and assignments, whole records assigned and given to a
REM SUB, LEN of a record, fixed strings padded and cut.
TYPE Spot
x AS INTEGER
y AS INTEGER
END TYPE
TYPE Card
Suit AS STRING * 9
Value AS INTEGER
Place AS Spot
END TYPE
DIM c AS Card, deck(1 TO 3) AS Card, d AS Card
c.Suit = "Hearts"
c.Value = 12
c.Place.x = 3
deck(1) = c
PRINT "["; deck(1).Suit; "]"; deck(1).Value; deck(1).Place.x
REM expect: [Hearts   ] 12  3 
PRINT LEN(c)
REM expect:  15 
c.Suit = "Spades and more"
PRINT "["; c.Suit; "]"
REM expect: [Spades an]
d = deck(1)
d.Place.y = d.Place.x * 2
CALL Show(d)
REM expect: Hearts    6 
PRINT d.Value
REM expect:  1 
END

SUB Show (r AS Card)
PRINT r.Suit; r.Place.y
r.Value = 1
END SUB
