REM SELECT CASE: value lists, ranges, IS, CASE ELSE, strings, nesting, and
REM a selector that is evaluated once.
REM expect: one or three
REM expect: one or three
REM expect: four to six
REM expect: big
REM expect: other
REM expect: small letter m
REM expect: quit
REM expect: no match
REM expect: pick
REM expect: two
REM expect: inner b
REM expect: outer 1
REM expect: single
FOR I% = 1 TO 4
  SELECT CASE I% * 2 - 1
    CASE 1, 3
      PRINT "one or three"
    CASE 4 TO 6
      PRINT "four to six"
    CASE IS > 6
      PRINT "big"
  END SELECT
NEXT I%
N = 0
SELECT CASE N
CASE IS < 0, 1
  PRINT "wrong"
CASE ELSE
  PRINT "other"
END SELECT
K$ = "m"
SELECT CASE K$
  CASE "a" TO "l"
    PRINT "small letter a-l"
  CASE "m" TO "z"
    PRINT "small letter "; K$
END SELECT
SELECT CASE K$ + "uit"
  CASE "muit": PRINT "quit"
  CASE "muit": PRINT "twice"
END SELECT
SELECT CASE 7
  CASE -1 TO -5
    PRINT "reversed range"
  CASE 1, 2, 3
    PRINT "low"
END SELECT
PRINT "no match"
SELECT CASE Pick%(1)
  CASE 0
    PRINT "zero"
  CASE 1
    PRINT "one"
  CASE 2
    PRINT "two"
END SELECT
SELECT CASE 1
  CASE 1
    SELECT CASE "b"
      CASE "a": PRINT "inner a"
      CASE "b": PRINT "inner b"
    END SELECT
    PRINT "outer 1"
END SELECT
X = .1
SELECT CASE X
  CASE .1: PRINT "single"
  CASE ELSE: PRINT "double"
END SELECT
END

FUNCTION Pick% (N%)
  PRINT "pick"
  Pick% = N% + 1
END FUNCTION
