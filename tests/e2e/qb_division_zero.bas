REM -Q: \ by an operand that rounds to 0 is Division by zero.
REM options: -qb
REM status: 1
REM stderr: Division by zero in line 5
PRINT 5 \ 0.4
