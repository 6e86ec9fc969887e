REM Names spelt as the C library's: y1 of math.h shared with a SUB, a SUB
REM index, the variables time, printf and rand and the array floor beside
REM the generated C's own calls of time, printf and floor; TYPE elements
REM spelt as a keyword and a constant of C.
REM also: -Q
REM sanitize: yes
REM expect:  14  3 
REM expect:  5  4  5  4  2 
REM expect:  65 abc
DECLARE SUB index (n)
DIM SHARED y1, time
DIM floor(3)
TYPE Cell
  char AS INTEGER
  NULL AS STRING * 3
END TYPE
DIM c AS Cell
RANDOMIZE TIMER
y1 = 2: time = 3: printf = 4: rand = 5
floor(2) = SQR(16)
index 7
PRINT y1 + time; printf; rand; floor(2); INT(2.5)
c.char = 65: c.NULL = "abc"
PRINT c.char; c.NULL
SUB index (n)
  PRINT n * y1; time
END SUB
