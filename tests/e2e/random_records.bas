REM A RANDOM file of TYPE records: PUT writes them by record number, GET
REM reads them back out of order; BINARY files GET and PUT bytes at a
REM position; LOF is the file's length.
REM expect: Cy 7 
REM expect: Ann 31 
REM expect: Bob 42 
REM expect: Bob       | 42 
REM expect: WORLD
REM expect: hello WORLD 11 
TYPE Person
  Nm AS STRING * 10
  Age AS INTEGER
END TYPE
DIM P AS Person
OPEN "people.dat" FOR RANDOM AS #1 LEN = LEN(P)
FOR I% = 1 TO 3
  READ P.Nm, P.Age
  PUT #1, I%, P
NEXT I%
CLOSE #1
OPEN "people.dat" FOR RANDOM AS #1 LEN = LEN(P)
GET #1, 3, P
PRINT RTRIM$(P.Nm); P.Age
GET #1, 1, P
PRINT RTRIM$(P.Nm); P.Age
GET #1, 2, P
PRINT RTRIM$(P.Nm); P.Age
PRINT P.Nm; "|"; P.Age
CLOSE #1
OPEN "bytes.bin" FOR BINARY AS #2
A$ = "hello world"
PUT #2, 1, A$
B$ = "WORLD"
PUT #2, 7, B$
C$ = SPACE$(5)
GET #2, 7, C$
PRINT C$
D$ = SPACE$(11)
GET #2, 1, D$
PRINT D$; LOF(2)
CLOSE #2
DATA "Ann", 31, "Bob", 42, "Cy", 7
