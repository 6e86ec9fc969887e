REM Remarks, line labels and END only: every label is kept, also one whose
REM line holds nothing but a remark, and a label before the end of the
REM program compiles.
10 REM first label
20 REM second label
   REM an indented remark
30
40 END
50
