REM INPUT into an integer variable of a number outside its range says
REM "Overflow" and asks again.
REM sanitize: yes
REM stdin: 40000
REM stdin: 3000000000
REM stdin: 12
REM stdin: 2, 3000000000
REM stdin: 32767, -2147483648
REM expect: ? Overflow
REM expect: Redo from start:
REM expect: ? Overflow
REM expect: Redo from start:
REM expect: ? ? Overflow
REM expect: Redo from start:
REM expect: ?  12  32767 -2147483648 
INPUT A%
INPUT N%, L&
PRINT A%; N%; L&
