REM Names spelt as the C library's: y1 of math.h shared with a SUB, a SUB
REM index, the variables time, printf and rand and the array floor beside
REM the generated C's own calls of time, printf and floor.
REM sanitize: yes
REM expect:  14  3 
REM expect:  5  4  5  4  2 
DECLARE SUB index (n)
DIM SHARED y1, time
DIM floor(3)
RANDOMIZE TIMER
y1 = 2: time = 3: printf = 4: rand = 5
floor(2) = SQR(16)
index 7
PRINT y1 + time; printf; rand; floor(2); INT(2.5)
SUB index (n)
  PRINT n * y1; time
END SUB
