REM SELECT CASE over an integer with integer CASEs only: each CASE leaves
REM the block at its end, CASE ELSE takes the rest, EXIT FOR and EXIT DO
REM inside leave the loop, GOSUB comes back into the CASE, blocks nest,
REM and a value written twice matches its first CASE.
REM sanitize: yes
REM expect: odd 1 
REM expect: two
REM expect: odd 3 
REM expect: other 4 
REM expect: after 5 
REM expect: down 3 
REM expect: six
REM expect: left at 3 
REM expect: sub 7 
REM expect: first
REM expect: -1 one minus
REM expect:  1  2  3 
FOR i% = 1 TO 6
  SELECT CASE i%
    CASE 1, 3
      PRINT "odd"; i%
    CASE 2
      PRINT "two"
    CASE 5
      EXIT FOR
    CASE ELSE
      PRINT "other"; i%
  END SELECT
NEXT i%
PRINT "after"; i%
k& = 4
DO
  SELECT CASE k&
    CASE 4
      k& = k& - 1
      GOSUB Down
    CASE 3
      SELECT CASE k& + 3
        CASE 6: PRINT "six"
      END SELECT
      EXIT DO
  END SELECT
LOOP
PRINT "left at"; k&
CALL Pick(7)
SELECT CASE 2
  CASE 2: PRINT "first"
  CASE 2: PRINT "second"
END SELECT
m% = -1
SELECT CASE m%
  CASE -1: PRINT "-1 one minus"
  CASE ELSE: PRINT "no"
END SELECT
FOR j% = 1 TO 3
  FOR q% = 1 TO 2
    SELECT CASE q%
      CASE 2: EXIT FOR
    END SELECT
  NEXT q%
  PRINT j%;
NEXT j%
PRINT
END
Down:
PRINT "down"; k&
RETURN

SUB Pick (n%)
  SELECT CASE n%
    CASE 7
      PRINT "sub"; n%
    CASE 8
      PRINT "eight"
  END SELECT
END SUB
