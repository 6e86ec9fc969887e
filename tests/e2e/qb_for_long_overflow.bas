REM -Q: a LONG counter that NEXT steps below -2147483648 is Overflow at
REM that NEXT, after the last pass.
REM options: -Q
REM sanitize: yes
REM expect: -2147483646 
REM expect: -2147483647 
REM expect: -2147483648 
REM stderr: Overflow in line 12
REM status: 1
FOR L& = -2147483646 TO -2147483647 - 1 STEP -1
  PRINT L&
NEXT
PRINT "not reached"
