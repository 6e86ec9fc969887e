REM A table of records read from DATA into an array of a TYPE, sorted by
REM a SUB that takes the array, and printed.
REM expect: Jones    29  2800 
REM expect: Smith    35  3100.25 
REM expect: Miller   41  3200.5 
REM expect: Brown    52  4100 
DEFINT A-Z
TYPE Employee
Name AS STRING * 8
Age AS INTEGER
Salary AS DOUBLE
END TYPE
DECLARE SUB SortByAge (Staff() AS Employee, Count AS INTEGER)
CONST NSTAFF = 4
DIM Staff(1 TO NSTAFF) AS Employee
FOR I = 1 TO NSTAFF
READ Staff(I).Name, Staff(I).Age, Staff(I).Salary
NEXT I
CALL SortByAge(Staff(), NSTAFF)
FOR I = LBOUND(Staff) TO UBOUND(Staff)
PRINT Staff(I).Name; Staff(I).Age; Staff(I).Salary
NEXT I
DATA "Miller", 41, 3200.5
DATA Jones, 29, 2800
DATA "Smith", 35, 3100.25
DATA Brown, 52, 4100
END

SUB SortByAge (Staff() AS Employee, Count AS INTEGER)
DIM Temp AS Employee
FOR I = 1 TO Count - 1
FOR J = I + 1 TO Count
IF Staff(J).Age < Staff(I).Age THEN
Temp = Staff(I)
Staff(I) = Staff(J)
Staff(J) = Temp
END IF
NEXT J
NEXT I
END SUB
