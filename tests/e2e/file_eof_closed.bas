REM EOF of a closed number is the bad-file-number error.
REM sanitize: yes
REM stderr: Bad file name or number in line 7
REM status: 1
OPEN "e.txt" FOR OUTPUT AS #1
CLOSE #1
IF EOF(1) THEN PRINT "end"
