REM A '.' inside a name is one of its characters: num.items% is one
REM variable, and x.int is not x%. A record's p.x stays its field.
REM also: -Q
REM sanitize: yes
REM expect:  2 ok 6 
REM expect:  6  6 
REM expect:  9 
REM expect:  1.5  7  2.5 
DECLARE SUB show.it (a.b%, s.t$)
DECLARE FUNCTION twice.of# (v.x#)
CONST max.n = 3
DIM SHARED tot.al AS INTEGER
DIM arr.x(max.n)
TYPE Pt
  x AS INTEGER
END TYPE
DIM p AS Pt
p.x = 4
num.items% = 2: my.name$ = "ok"
FOR i.j% = 1 TO max.n: arr.x(i.j%) = i.j% * 1.5: NEXT i.j%
tot.al = num.items% + p.x
show.it num.items%, my.name$
PRINT twice.of#(arr.x(2)); tot.al
DEF FNsq.r (z.z) = z.z * z.z
PRINT FNsq.r(3)
x.int = 1.5: x% = 7: w.d = x.int + 1
PRINT x.int; x%; w.d
SUB show.it (a.b%, s.t$)
  SHARED tot.al
  PRINT a.b%; s.t$; tot.al
END SUB
FUNCTION twice.of# (v.x#)
  twice.of# = v.x# * 2
END FUNCTION
