REM A command built for SHELL is bounded like any other string.
REM sanitize: yes
REM stderr: String too long in line 6
REM status: 1
A$ = SPACE$(800)
SHELL "echo " + A$ + A$
