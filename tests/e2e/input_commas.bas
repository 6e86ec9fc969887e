REM INPUT splits the line at its commas: a string item ends at the next
REM comma. A line that does not fit the list is asked for again.
REM sanitize: yes
REM stdin: hello, 3
REM stdin: 1, x
REM stdin: 7, 8
REM expect: ? [hello] 3 
REM expect: ? Redo from start:
REM expect: ?  15 
INPUT A$, B
PRINT "["; A$; "]"; B
INPUT X, Y
PRINT X + Y
