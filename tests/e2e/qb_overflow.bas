REM -Q: INTEGER arithmetic out of -32768..32767 is Overflow, as in QuickBASIC.
REM options: -Q
REM status: 1
REM stderr: Overflow in line 8
REM expect:  32766 
A% = 32767
PRINT A% - 1
A% = A% + 1
PRINT "not reached"
