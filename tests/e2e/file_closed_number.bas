REM Closing a number twice, or one never opened, does nothing; printing to
REM a closed number is the bad-file-number error.
REM sanitize: yes
REM expect: closed
REM stderr: Bad file name or number in line 12
REM status: 1
OPEN "c.txt" FOR OUTPUT AS #1
CLOSE #1
CLOSE #1
CLOSE #4
PRINT "closed"
PRINT #1, "lost"
