REM KILL (with wildcards), NAME ... AS, MKDIR, CHDIR and RMDIR, with
REM QuickBASIC's errors: NAME onto a name that is taken is error 58, KILL
REM of a missing file error 53.
REM expect: error 58 
REM expect: x
REM expect: done
REM stderr: File not found in line 28
REM status: 1
ON ERROR GOTO Taken
MKDIR "fsdir"
CHDIR "fsdir"
OPEN "a.txt" FOR OUTPUT AS #1
PRINT #1, "x"
CLOSE #1
OPEN "c.txt" FOR OUTPUT AS #2
CLOSE #2
NAME "a.txt" AS "b.txt"
NAME "b.txt" AS "c.txt"
OPEN "b.txt" FOR INPUT AS #1
LINE INPUT #1, L$
CLOSE #1
PRINT L$
KILL "*.txt"
CHDIR ".."
RMDIR "fsdir"
PRINT "done"
ON ERROR GOTO 0
KILL "fsdir-nothing.txt"
END
Taken:
PRINT "error"; ERR
RESUME NEXT
